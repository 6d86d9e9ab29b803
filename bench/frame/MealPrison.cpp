/*
 * Produces a save of a fully opened prison by playing a short new game, exporting its save as
 * JSON, raising levels and opening sectors in that text, and importing the result into the same
 * folder. The caller then starts a second game with DataDir set to this folder.
 */
#include "MealPrison.h"

#include "FullPrison.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "saving/Storage/SaveTransfer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Bench {

bool MakeMealPrisonSave(std::string& folder, std::string& error) {
    {
        // A new game played long enough to count as saved (two seconds and more).
        FullPrison first;
        first.DataDir = folder;
        // Without this the destructor at the end of the block would delete the folder that the
        // export reads.
        first.KeepDataDir = true;
        if (!StartGame(first, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
            return false;
        }
        folder = first.DataDir;
        // At 1/60 s a frame this is 5 s of play, well over the two needed.
        for (int i = 0; i < 300; ++i) {
            first.App->RunFrame();
        }
    }
    std::string text;
    if (std::string failed = Game::Core::Saving::ExportSave(folder, "", text); !failed.empty()) {
        error = failed;
        return false;
    }
    // With exceptions turned off, bad text gives a discarded value, tested next.
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    if (save.is_discarded()) {
        error = "the exported save does not read as JSON";
        return false;
    }
    nlohmann::json& business = save["World"]["Business"];
    for (nlohmann::json& room : business["Rooms"]["Content"]) {
        // Only raises: level 0 becomes 1, level 3 stays 3.
        room["Improvement"]["Level"] = std::max(1, room["Improvement"]["Level"].get<int>());
        for (nlohmann::json& place : room["Service"]["Places"]) {
            place["Level"] = std::max(1, place["Level"].get<int>());
        }
        for (nlohmann::json& piece : room["Content"]["Content"]) {
            piece["Level"] = std::max(1, piece["Level"].get<int>());
        }
    }
    for (nlohmann::json& sector : business["Prison"]["Content"]) {
        sector["IsOpen"] = true;
        for (nlohmann::json& block : sector["Content"]) {
            block["IsOpen"] = true;
        }
        // A sector of three blocks gets 2 * 10 * 3 = 60 prisoners.
        sector["VisitorCount"] =
            2 * 10 * static_cast<int>(sector["Content"].size()); // two a cell, ten a block
    }
    const std::string file = folder + "/meal-prison.json";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before ImportSave opens it.
    std::ofstream(file) << save.dump();
    if (std::string failed = Game::Core::Saving::ImportSave(folder, file); !failed.empty()) {
        error = failed;
        return false;
    }
    return true;
}

} // namespace Bench
