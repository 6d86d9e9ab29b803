#pragma once
// A run of the game under --script: the script read and checked before anything starts, one fake
// clock for the frame time, the tap rule and the device clock (starting at the real time), UI
// recording on and links recorded instead of opened, then the script played against the app.

#include "app/automation/ScriptCommand.h"
#include "engine/time/Clock.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Engine {
class Application;
}

namespace Game::App::Automation {

class ScriptedPlay {
public:
    ScriptedPlay();
    ~ScriptedPlay(); // the real clock and the usual UI switches come back
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    // "-" is step mode (standard input). A file that cannot be read or holds a bad line is reported to
    // `errors` ("FILE:LINE: ...") and returns false: the run ends with exit code 2.
    bool Load(const std::string& path, std::ostream& errors);
    // Plays it; the run's exit code (0, or 3 after a failed command in file mode).
    int Run(Engine::Application& app, std::istream& in, std::ostream& out, std::ostream& errors);
    Engine::FakeClock& Clock() { return _clock; }

private:
    Engine::FakeClock _clock;
    std::string _path;
    bool _stepMode = false;
    ParsedScript _script;
};

// The game state as one line of JSON (empty without a loaded game state).
std::string GameStateJson();

} // namespace Game::App::Automation
