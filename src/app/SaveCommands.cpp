/*
 * Carries out the save commands of the command line: the saving layer does the work, and its error
 * text becomes one line on stderr and exit code 1. An empty error text means success. The state
 * dump joins the loaded game state with a description of the running scene, and DumpStateCommand
 * checks the target before it writes.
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
#include <filesystem>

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
    // Standard output gets the JSON alone, so it can be piped on; failures go to stderr.
    if (file.empty()) {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

int ImportSaveCommand(const std::string& dataDir, const std::string& file) {
    if (file.empty()) {
        return Fail("import-save", "a FILE to import is required");
    }
    if (std::string error = Game::Core::Saving::ImportSave(dataDir, file); !error.empty()) {
        return Fail("import-save", error);
    }
    return 0;
}

std::string StateDumpText() {
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (gameInfo == nullptr || !gameInfo->IsLoaded()) {
        // The empty text doubles as "no state loaded", which DumpStateCommand tests for.
        return {};
    }
    std::string json = Vorn::Saving::ToReadableJsonText(gameInfo->GetStateData());
    // What the scene holds of the prison beside the saved counts: "Scene" after the state's fields.
    if (const Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
        const nlohmann::ordered_json scene = Game::GameWorld::Prisonable::DescribePrison(*runtime);
        // The last brace closes the outer object. It is cut off with the line breaks and spaces
        // before it, so the comma follows the last field directly: {"A": 1} becomes {"A": 1, then
        // "Scene" and a new closing brace.
        const std::size_t end = json.find_last_of('}');
        if (!scene.is_null() && end != std::string::npos) {
            json = json.substr(0, end);
            while (!json.empty() && (json.back() == '\n' || json.back() == ' ')) {
                json.pop_back();
            }
            json += ",\n \"Scene\": " + scene.dump() + "\n}";
        }
    }
    return json;
}

int DumpStateCommand(const std::string& file) {
    std::string json = StateDumpText();
    if (json.empty()) {
        return Fail("--dump-state", "the game state was not loaded");
    }
    if (Game::Core::Saving::IsSaveFilePath(Engine::AppInfo::PersistentDataPath(), file)) {
        return Fail("--dump-state", "will not write over the save file " + file);
    }
    json += "\n";
    try {
        // Made absolute first, because a bare "state.json" has no parent folder to hand to
        // FileSaveLoad.
        const std::filesystem::path path = std::filesystem::absolute(file);
        Vorn::Saving::FileSaveLoad(path.parent_path().string()).Save(json, path.filename().string());
    } catch (const std::exception& e) {
        return Fail("--dump-state", e.what());
    }
    return 0;
}

} // namespace Game::App
