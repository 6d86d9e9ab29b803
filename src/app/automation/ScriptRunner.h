#pragma once
// Plays a script against the running game, as a player would: commands act between frames, and
// only the waiting and pointing commands advance frames, each frame moving the script's clock by the
// frame step (the frame time, the tap rule's clock and the device clock move together).
//
// Supports: file mode (every command in order; the first failure ends the run with exit code 3 and
// names its line) and step mode (a command per line from a stream, one line of JSON answered for
// each, the session going on after an error; end of input or a quit signal quits; a line longer
// than MaxScriptLineBytes is answered with an error and skipped). The commands are listed in
// docs/automation.md.
// Does not support: running two scripts at once, scripts that change the frame step.

#include "app/automation/ScriptCommand.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/time/Clock.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace Game::App::Automation {

struct CommandResult {
    bool Ok = true;
    std::string Error;
    std::string PayloadKey; // "ui" or "state" for the dumps to "-"
    std::string Payload;    // JSON
    bool Quit = false;
};

class ScriptRunner {
public:
    static constexpr double FrameStep = 1.0 / 60.0;    // seconds
    static constexpr double DefaultWaitTimeout = 10.0; // seconds

    // The clock is the one the game reads (Engine::Clock's current); the runner moves it.
    ScriptRunner(Engine::Application& app, Engine::FakeClock& clock);

    CommandResult Execute(const ScriptCommand& command);
    // Returns 0 when the script ran to its end or a quit, 3 on the first failure (reported to `errors`
    // as "<name>:<line>: <what>").
    int RunFile(const std::vector<ScriptCommand>& commands, const std::string& name, std::ostream& errors);
    void RunSteps(std::istream& in, std::ostream& out);
    // Step mode on a file descriptor (standard input): a quit signal ends the wait for the next line.
    void RunSteps(int fd, std::ostream& out);
    // One line of step mode (numbered for its errors): its answer, none for a blank or comment line;
    // `quit` tells whether the session ends after it.
    std::optional<std::string> Step(const std::string& line, int number, bool& quit);
    // The JSON line step mode answers a result with.
    static std::string Answer(const CommandResult& result);

    // What dump-state writes: the game state's JSON (empty when there is no game state).
    void SetStateDumper(std::function<std::string()> dumper) { _stateDumper = std::move(dumper); }
    bool Stopped() const { return _stopped; }
    std::int64_t Frames() const { return _frames; }
    // Called before each frame with its number and its input, which it may add to (a test that
    // presses a key at an exact frame, whatever command runs it).
    using FrameHook = std::function<void(std::int64_t frame, std::vector<Engine::PlatformEvent>& events)>;
    void SetBeforeFrame(FrameHook hook) { _beforeFrame = std::move(hook); }

private:
    bool Frame(std::vector<Engine::PlatformEvent> events = {});
    bool Frames(int count);
    CommandResult PressAt(float x, float y, int heldFrames);
    CommandResult Click(const std::string& id, int heldFrames, bool hold);
    CommandResult Tap(const std::string& id);
    CommandResult WaitUntil(const std::string& id, double timeout);
    CommandResult Expect(const ScriptCommand& command);
    CommandResult Dump(const std::string& target, const std::string& key, const std::string& json);
    CommandResult Drag(float x1, float y1, float x2, float y2, double seconds);
    // One line of step mode answered; false once it quit.
    bool Step(const std::string& line, bool tooLong, int number, std::ostream& out);

    Engine::Application& _app;
    Engine::FakeClock& _clock;
    std::vector<Engine::PlatformEvent> _pending; // key and wheel events for the next frame
    std::function<std::string()> _stateDumper;
    FrameHook _beforeFrame;
    bool _stopped = false;
    std::int64_t _frames = 0;
};

} // namespace Game::App::Automation
