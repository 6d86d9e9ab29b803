/*
 * Installs a fake clock and the UI recording switches for the object's lifetime, reads a whole
 * script up front and then plays it against the app. Load picks the mode: a dash leaves the
 * commands to come from the input, while a file is parsed at once, so a bad line stops the run
 * before any command acts. Run hands either kind to a runner that moves this object's clock. Load
 * must succeed first, as Run relies on the mode, path and commands it stored.
 */
#include "app/automation/ScriptedPlay.h"

#include "app/SaveCommands.h"
#include "app/automation/ScriptRunner.h"
#include "saving/Json/SaveJson.h"
#include "startup/Core/GameInfo.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/UrlOpener.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Game::App::Automation {

ScriptedPlay::ScriptedPlay() : _clock(Engine::SystemClock().UtcNow()) {
    Engine::Clock::SetCurrent(&_clock);
    UI::UiRecorder::Clear(); // nothing of an earlier run in this process counts
    UI::UiRecorder::SetEnabled(true);
    UI::Widgets::UrlOpener::SetRecordOnly(true);
}

ScriptedPlay::~ScriptedPlay() {
    // Must happen while _clock still exists: members are destroyed after this body, and the
    // current clock would otherwise point at a dead object.
    Engine::Clock::SetCurrent(nullptr);
    UI::Widgets::UrlOpener::SetRecordOnly(false);
}

bool ScriptedPlay::Load(const std::string& path, std::ostream& errors) {
    _path = path;
    _stepMode = path == "-";
    if (_stepMode) {
        return true;
    }
    // Bounded before it is read: an endless file (/dev/zero) or a folder is refused with a clear line.
    std::error_code ec;
    // With an error code, status does not throw; a missing path is simply no folder and fails at
    // the open below.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        errors << "idle-warden: the script " << path << " is a folder, not a file\n";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors << "idle-warden: cannot read the script " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // One byte over the limit is enough to tell a script of exactly the allowed size from a larger
    // one.
    std::string text(MaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxScriptBytes) {
        errors << "idle-warden: the script " << path << " is larger than " << MaxScriptBytes / (1024 * 1024)
               << " MB\n";
        return false;
    }
    _script = ParseScript(text);
    if (!_script.Error.empty()) {
        errors << "idle-warden: " << path << ":" << _script.Error << "\n";
        return false;
    }
    return true;
}

int ScriptedPlay::Run(Engine::Application& app, std::istream& in, std::ostream& out, std::ostream& errors) {
    ScriptRunner runner(app, _clock);
    runner.SetStateDumper(GameStateJson);
    if (_stepMode) {
        if (&in == &std::cin) {
            runner.RunSteps(0, out); // the real input: a quit signal is acted on while it waits
        } else {
            runner.RunSteps(in, out);
        }
        return 0;
    }
    return runner.RunFile(_script.Commands, _path, errors);
}

std::string GameStateJson() {
    const std::string text = Game::App::StateDumpText();
    if (text.empty()) {
        return {};
    }
    // Exceptions are off, so bad text gives a discarded value and an empty result; dump without an
    // indent keeps it on one line.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    return parsed.is_discarded() ? std::string() : parsed.dump();
}

} // namespace Game::App::Automation
