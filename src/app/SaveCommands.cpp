/*
 * Moves the saved or live game state between the data folder, user-named files and standard
 * output. The helpers report failure as text, with an empty string meaning success, and the
 * commands turn that text into one stderr line and exit code 1 through Fail. A state dump is built
 * in memory first, then written through WriteOutput, which asks RefusedOutput before it touches
 * the file.
 */
#include "app/SaveCommands.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "prison_world/Prisonable/PrisonReport.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/FileSaveLoad.h"
#include "saving/Storage/SaveTransfer.h"
#include "startup/Core/GameInfo.h"

#include <cstdio>

namespace Game::App {
namespace {

int Fail(const char* command, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", command, error.c_str());
    return 1;
}

} // namespace

int ExportSaveCommand(const std::string& dataDir, const std::string& file) {
    std::string text;
    if (std::string error = Game::Core::Saving::ExportSave(dataDir, file, text); !error.empty()) {
        return Fail("export-save", error);
    }
    if (file.empty()) {
        // Status lines go to stderr, so stdout carries just the JSON and can be piped.
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

int ImportSaveCommand(const std::string& dataDir, const std::string& file, bool keptAside) {
    if (file.empty()) {
        return Fail("import-save", "a FILE to import is required");
    }
    std::vector<std::string> repairs;
    // Without keptAside a null pointer is passed, so repairs stays empty and the loop below prints
    // nothing.
    const std::string error = Game::Core::Saving::ImportSave(dataDir, file, keptAside ? &repairs : nullptr);
    // Runs before the error check, so repairs already collected are named even when the import
    // then fails.
    for (const std::string& repair : repairs) {
        std::fprintf(stderr, "import-save: %s\n", repair.c_str());
    }
    if (!error.empty()) {
        return Fail("import-save", error);
    }
    return 0;
}

std::string StateDumpText() {
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (gameInfo == nullptr || !gameInfo->IsLoaded()) {
        return {};
    }
    std::string json = Vorn::Saving::ToReadableJsonText(gameInfo->GetStateData());
    // What the scene holds of the prison beside the saved counts: "Scene" after the state's fields.
    if (const Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
        const nlohmann::ordered_json scene = Game::GameWorld::Prisonable::DescribePrison(*runtime);
        // Scene is spliced in as text: {"A": 1\n} is cut at its last brace, trimmed to {"A": 1,
        // then gets the comma, the Scene field and a new closing brace.
        const std::size_t end = json.find_last_of('}');
        if (!scene.is_null() && end != std::string::npos) {
            json = json.substr(0, end);
            // Trailing whitespace goes so that the comma directly follows the last value.
            while (!json.empty() && (json.back() == '\n' || json.back() == ' ')) {
                json.pop_back();
            }
            json += ",\n \"Scene\": " + scene.dump() + "\n}";
        }
    }
    return json;
}

std::string WriteOutput(const std::string& file, const std::string& text) {
    if (std::string refused = RefusedOutput(file); !refused.empty()) {
        return refused;
    }
    try {
        Vorn::Saving::WriteUserFile(file, text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string RefusedOutput(const std::string& file) {
    // Checks against the application's own data path, since no dataDir is passed in.
    if (Game::Core::Saving::IsSaveFilePath(Engine::AppInfo::PersistentDataPath(), file)) {
        return "will not write over the save file " + file;
    }
    return {};
}

int DumpStateCommand(const std::string& file) {
    std::string json = StateDumpText();
    if (json.empty()) {
        return Fail("--dump-state", "the game state was not loaded");
    }
    if (std::string error = WriteOutput(file, json + "\n"); !error.empty()) {
        return Fail("--dump-state", error);
    }
    return 0;
}

} // namespace Game::App
