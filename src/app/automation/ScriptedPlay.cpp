/*
 * Runs the game under a script by swapping process-wide services for scripted ones, parsing the
 * script and handing it to a ScriptRunner. Load must come before Run, because it decides whether
 * commands come from the input stream or from the parsed file. The object has to outlive the run,
 * since the engine's current clock points into it.
 */
#include "app/automation/ScriptedPlay.h"

#include "app/SaveCommands.h"
#include "app/automation/ScriptRunner.h"
#include "saving/Json/SaveJson.h"
#include "startup/Core/GameInfo.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/UrlOpener.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Game::App::Automation {

ScriptedPlay::ScriptedPlay() : _clock(Engine::SystemClock().UtcNow()) {
    Engine::Clock::SetCurrent(&_clock);
    UI::UiRecorder::Clear(); // nothing of an earlier run in this process counts
    UI::UiRecorder::SetEnabled(true);
    UI::Widgets::UrlOpener::SetRecordOnly(true);
}

ScriptedPlay::~ScriptedPlay() {
    Engine::Clock::SetCurrent(nullptr);
    UI::Widgets::UrlOpener::SetRecordOnly(false);
}

bool ScriptedPlay::Load(const std::string& path, std::ostream& errors) {
    _path = path;
    _stepMode = path == "-";
    // Nothing is read yet, so a bad command shows up only while the session runs.
    if (_stepMode) {
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors << "idle-warden: cannot read the script " << path << "\n";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    _script = ParseScript(text.str());
    if (!_script.Error.empty()) {
        // The parser's error follows the path and a colon directly.
        errors << "idle-warden: " << path << ":" << _script.Error << "\n";
        return false;
    }
    return true;
}

int ScriptedPlay::Run(Engine::Application& app, std::istream& in, std::ostream& out, std::ostream& errors) {
    ScriptRunner runner(app, _clock);
    runner.SetStateDumper(GameStateJson);
    if (_stepMode) {
        runner.RunSteps(in, out);
        return 0;
    }
    return runner.RunFile(_script.Commands, _path, errors);
}

std::string GameStateJson() {
    const std::string text = Game::App::StateDumpText();
    if (text.empty()) {
        return {};
    }
    // With exceptions off, bad text gives a discarded value and so an empty string; dump() without
    // an indent puts the JSON on one line.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_discarded() ? std::string() : parsed.dump();
}

} // namespace Game::App::Automation
