/*
 * Checks a content folder and gathers what is wrong with it as a list of findings. CheckContent
 * loads the pack and the level with the game's loaders under a log capture, can turn the captured
 * lines into findings, and then compares the loaded parts with each other and with the language
 * files. The checks share nothing but the list they append to, and they read the pack and level,
 * so loading comes first. The list is then either printed, grouped by file and with an exit code,
 * or sent to the log.
 */
#include "app/ContentCheck.h"

#include "engine/log/Log.h"
#include "movement/Level/LevelLayout.h"
#include "ui/Localization/Languages.h"
#include "ui/Localization/Localization.h"
#include "world_state/Content/ContentPack.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <unordered_set>

namespace Game::App {

namespace {

using Core::World::ContentPack;
using Core::World::Rooms::Data::RoomConfig;
using ::Game::Improved::Data::ImprovedBonusType;
using ::Game::Improved::Data::ImprovedConfig;

// Relative to the content folder and without ".json", which ReadText adds; the same text names the
// file in findings.
constexpr const char* LevelPath = "Levels/Prison";

// Gives nullopt only when the file cannot be opened. An empty file gives an empty text, which is
// left for the parser to judge.
std::optional<std::string> ReadText(const std::string& folder, const std::string& path) {
    std::ifstream file(folder + "/" + path + ".json", std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A loader's line: "[Tag] FILE: the rest". A line naming no file is the pack's.
ContentFinding FromLogEntry(const Engine::Log::Entry& entry, const std::string& fallbackFile) {
    ContentFinding finding;
    std::string_view message = entry.Message;
    if (message.starts_with('[')) {
        if (const auto close = message.find("] "); close != std::string_view::npos) {
            message.remove_prefix(close + 2);
        }
    }
    const auto colon = message.find(": ");
    // What stands before the colon counts as a file only if it has a slash and no space. "[Tag]
    // Game/Rooms/3: no name" gives the file "Game/Rooms/3" and the text "no name"; "[Tag] bad
    // value: 7" has a space there, so it keeps its whole text and goes under fallbackFile.
    const bool namesFile = colon != std::string_view::npos &&
                           message.substr(0, colon).find(' ') == std::string_view::npos &&
                           message.substr(0, colon).find('/') != std::string_view::npos;
    finding.File = namesFile ? std::string(message.substr(0, colon)) : fallbackFile;
    finding.Text = std::string(namesFile ? message.substr(colon + 2) : message);
    // The game goes on with a fallback, unless what the line names is dropped or refused.
    finding.IsError = entry.Severity == Engine::Log::Level::Error ||
                      finding.Text.find("skipped") != std::string::npos ||
                      finding.Text.find("dropped") != std::string::npos;
    return finding;
}

void AddLogged(const Engine::Log::Capture& capture, const std::string& fallbackFile,
               std::vector<ContentFinding>& out) {
    for (const Engine::Log::Entry& entry : capture.Entries()) {
        if (entry.Severity != Engine::Log::Level::Info) {
            out.push_back(FromLogEntry(entry, fallbackFile));
        }
    }
}

std::string RoomFile(int id) {
    return std::string(Core::World::RoomsPath) + std::to_string(id);
}

// Every unit of a room, the improvement first.
std::vector<const ImprovedConfig*> Units(const RoomConfig& room) {
    // The pointers lead into room itself, so it must outlive the list and its vectors must not
    // change meanwhile. CheckUtilities also relies on this: it knows the improvement by its
    // address.
    std::vector<const ImprovedConfig*> units{&room.Improvement};
    for (const auto& u : room.ServicePlaces) {
        units.push_back(&u);
    }
    for (const auto& u : room.Content) {
        units.push_back(&u);
    }
    return units;
}

double AtMaximum(double base, double increase, int maximumLevel) {
    // The first level gives the base and each further one adds the increase: base 10, increase 5
    // and maximum level 4 give 10 + 5 * 3 = 25. A unit whose maximum level is 0 or less counts as
    // nothing.
    return maximumLevel <= 0 ? 0.0 : base + increase * (maximumLevel - 1);
}

// Each room names at most one required room, so following those links from every room in turn is
// enough to find the cycles. With 2 requiring 3 and 3 requiring 2, the walk from 2 comes back to 2
// and reports "2 -> 3 -> 2".
void CheckRequiredRoomCycles(const ContentPack& pack, std::vector<ContentFinding>& out) {
    std::set<int> reported;
    for (const RoomConfig& room : pack.Rooms) {
        std::vector<int> chain{room.Id};
        for (const RoomConfig* at = &room; at->RequiredRoomId != RoomConfig::NoRequiredRoom;) {
            at = pack.FindRoom(at->RequiredRoomId);
            if (at == nullptr) {
                break; // the loader reports a required room that is not there
            }
            if (at->Id == room.Id) {
                // Every room of a cycle would find it again on its own walk, so the ids already
                // named are remembered and the cycle is reported once.
                if (!reported.contains(room.Id)) {
                    std::string path;
                    for (int id : chain) {
                        path += std::to_string(id) + " -> ";
                        reported.insert(id);
                    }
                    out.push_back({true, RoomFile(room.Id),
                                   fmt::format("RequiredRoomId {} closes a cycle ({}{}): none of these rooms "
                                               "can ever be bought",
                                               room.RequiredRoomId, path, room.Id)});
                }
                break;
            }
            // If 1 requires 2, and 2 and 3 require each other, the walk from 1 never returns to 1.
            // Without this test it would go round for ever.
            if (std::find(chain.begin(), chain.end(), at->Id) != chain.end()) {
                break; // a cycle further on, reported from one of its own rooms
            }
            chain.push_back(at->Id);
        }
    }
}

// Adds up, for energy and for water, what all rooms give and use with every unit at its maximum
// level. Without a level no room is known to be a cell, so cellUse stays 0 and a shortfall comes
// out as the warning.
void CheckUtilities(const ContentPack& pack, const Level::LevelLayout* level,
                    std::vector<ContentFinding>& out) {
    std::set<int> cells;
    if (level != nullptr) {
        for (const auto& room : level->Rooms) {
            if (room.Kind == "PrisonCellRoom") {
                cells.insert(room.Id);
            }
        }
    }
    // The pointers to members let one loop serve both utilities: they say which pair of fields
    // holds the use.
    struct Utility {
        ImprovedBonusType Type;
        const char* Name;
        int ImprovedConfig::*Base;
        int ImprovedConfig::*Increase;
    };
    const Utility utilities[] = {
        {ImprovedBonusType::Energy, "energy", &ImprovedConfig::Energy, &ImprovedConfig::IncreaseEnergy},
        {ImprovedBonusType::Water, "water", &ImprovedConfig::Water, &ImprovedConfig::IncreaseWater}};
    for (const Utility& utility : utilities) {
        double generation = 0, use = 0, cellUse = 0;
        for (const RoomConfig& room : pack.Rooms) {
            // The first content unit alone decides whether a room generates this utility; the
            // empty test must come first, as front() needs an element.
            const bool generates = !room.Content.empty() && room.Content.front().BonusType == utility.Type;
            for (const ImprovedConfig* unit : Units(room)) {
                const int maximum = unit->UpgradeLevelData.MaximumLevel;
                // In a generating room the bonuses of the service places and content add up, while
                // its improvement counts on neither side. The same room can still be a user in the
                // other utility's pass.
                if (generates && unit != &room.Improvement) {
                    generation += AtMaximum(unit->Bonus, unit->IncreaseBonus, maximum);
                } else if (!generates) {
                    const double used = AtMaximum(unit->*utility.Base, unit->*utility.Increase, maximum);
                    use += used;
                    cellUse += cells.contains(room.Id) ? used : 0;
                }
            }
        }
        // With generation 100, cells using 120 are an error. Cells using 80 out of a total of 130
        // are only a warning, because the cells alone could still be supplied.
        if (generation < cellUse) {
            out.push_back(
                {true, "Game/Rooms",
                 fmt::format("{} generation at maximum ({:g}) cannot cover the cells' use at maximum "
                             "({:g}): some cells can never be filled",
                             utility.Name, generation, cellUse)});
        } else if (generation < use) {
            out.push_back(
                {false, "Game/Rooms",
                 fmt::format("{} generation at maximum ({:g}) cannot cover the use at maximum ({:g})",
                             utility.Name, generation, use)});
        }
    }
}

void CheckLevelAgainstPack(const ContentPack& pack, const Level::LevelLayout& level,
                           std::vector<ContentFinding>& out) {
    std::set<int> placed;
    for (const auto& room : level.Rooms) {
        // Ids the pack lacks are collected too, so placed means "the level has it" and not "the
        // game will build it".
        placed.insert(room.Id);
        if (pack.FindRoom(room.Id) == nullptr) {
            out.push_back({true, LevelPath,
                           fmt::format("Rooms places room {} (\"{}\"), which the pack lacks: it is dropped",
                                       room.Id, room.Name)});
        }
    }
    for (const RoomConfig& room : pack.Rooms) {
        if (!placed.contains(room.Id)) {
            out.push_back(
                {false, RoomFile(room.Id),
                 "Id " + std::to_string(room.Id) + " is placed by no level: the room can never be built"});
        }
    }
    for (const auto& sector : pack.Prison.Sectors) {
        for (const auto& block : sector.Blocks) {
            int first = 0, last = 0;
            if (!Core::World::Prisonable::Data::TryParseCellIds(block.CellIds, first, last)) {
                continue; // the loader reports it
            }
            // Both ends belong to the range, and each cell that is not drawn gets a finding of its
            // own.
            for (int id = first; id <= last; ++id) {
                if (!placed.contains(id)) {
                    out.push_back(
                        {false, Core::World::PrisonConfigPath,
                         fmt::format("Sectors[{}].Blocks[{}].CellIds names cell {}, which the level does "
                                     "not draw",
                                     sector.Id, block.Id, id)});
                }
            }
        }
    }
}

// The keys of a language file, lower-cased as the game keeps them; nullopt when it cannot be read.
std::optional<std::unordered_set<std::string>> LanguageKeys(const std::string& folder,
                                                            std::string_view name) {
    const auto text = ReadText(folder, "Localization/" + std::string(name));
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON gives a discarded value. That is no object, so the
    // next test turns it into nullopt.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    // The value is const, and operator[] on a const object needs the key to exist, so contains()
    // has to stand before each lookup.
    if (!json.is_object() || !json.contains("Values") || !json["Values"].is_array()) {
        return std::nullopt;
    }
    std::unordered_set<std::string> keys;
    for (const auto& value : json["Values"]) {
        if (value.is_object() && value.contains("Key") && value["Key"].is_string()) {
            keys.insert(UI::Localization::LowerKey(value["Key"].get<std::string>()));
        }
    }
    return keys;
}

void CheckLanguages(const std::string& folder, const ContentPack& pack, std::vector<ContentFinding>& out) {
    // (key, the asset that names it) of every text the pack shows.
    std::vector<std::pair<std::string, std::string>> named;
    // An empty key means there is no text to look up. The others are lower-cased just as
    // LanguageKeys does it, otherwise the comparison would report keys that differ only in case.
    const auto name = [&](const std::string& key, const std::string& file) {
        if (!key.empty()) {
            named.emplace_back(UI::Localization::LowerKey(key), file);
        }
    };
    for (const RoomConfig& room : pack.Rooms) {
        name(room.Name, RoomFile(room.Id));
        name(room.Description, RoomFile(room.Id));
        for (const ImprovedConfig* unit : Units(room)) {
            name(unit->Name, RoomFile(room.Id));
            name(unit->Description, RoomFile(room.Id));
        }
    }
    for (const auto& sector : pack.Prison.Sectors) {
        name(sector.Name, Core::World::PrisonConfigPath);
        name(sector.Description, Core::World::PrisonConfigPath);
        for (const auto& block : sector.Blocks) {
            name(block.Name, Core::World::PrisonConfigPath);
            name(block.Description, Core::World::PrisonConfigPath);
        }
    }
    for (std::size_t group = 0; group < pack.Missions.size(); ++group) {
        for (const auto& mission : pack.Missions[group]) {
            // Groups count from 1 in the path and ids take at least two digits: index 0 and
            // mission 7 end in "1/07".
            name(mission.Description,
                 fmt::format("{}{}/{:02}", Core::World::MissionsPath, group + 1, mission.Id));
        }
    }
    // Read once and used as the yardstick for the other languages. If it cannot be read, the loop
    // reports that for English itself, and the comparison with English is left out.
    const auto english = LanguageKeys(folder, "English");
    for (const UI::LanguageInfo& language : UI::SupportedLanguages) {
        const std::string file = "Localization/" + std::string(language.FileName);
        const auto keys = language.FileName == "English" ? english : LanguageKeys(folder, language.FileName);
        if (!keys) {
            out.push_back({false, file, "cannot be read as a language file: the game shows English instead"});
            continue;
        }
        std::vector<std::string> missing;
        for (const auto& [key, source] : named) {
            // Several assets can name the same key. The missing list keeps it to one finding per
            // language, which names the first asset met.
            if (!keys->contains(key) && std::find(missing.begin(), missing.end(), key) == missing.end()) {
                missing.push_back(key);
                out.push_back(
                    {false, file,
                     fmt::format("lacks the key \"{}\" that {} names: the key is shown", key, source)});
            }
        }
        // This compares the sets' contents, so English and any language with exactly its keys skip
        // the count. A language with extra keys gets in, but only keys it lacks are counted.
        if (english && keys != english) {
            std::size_t lacking = 0;
            std::string first;
            for (const auto& key : *english) {
                if (!keys->contains(key)) {
                    // Keeps the alphabetically smallest key as the example. The set has no fixed
                    // order, so taking the first one met could make the report differ between runs
                    // on the same content.
                    first = lacking++ == 0 || key < first ? key : first;
                }
            }
            if (lacking > 0) {
                out.push_back({false, file,
                               fmt::format("lacks {} key{} English has (such as \"{}\")", lacking,
                                           lacking == 1 ? "" : "s", first)});
            }
        }
    }
}

} // namespace

std::vector<ContentFinding> CheckContent(const std::string& folder, bool withLoaders) {
    std::vector<ContentFinding> findings;
    Core::World::FolderContentSource source(folder);
    ContentPack pack;
    {
        // The entries have to be read before this scope ends, as the capture goes with it; the
        // level's load below gets a capture of its own. With withLoaders false the loaders' lines
        // are left out of the findings, but the checks further down still run.
        Engine::Log::Capture capture;
        pack = ContentPack::Load(source);
        if (withLoaders) {
            AddLogged(capture, "Game", findings);
        }
    }
    std::optional<Level::LevelLayout> level;
    if (const auto text = ReadText(folder, LevelPath)) {
        Engine::Log::Capture capture;
        level = Level::ParseLevel(*text, LevelPath);
        if (withLoaders) {
            AddLogged(capture, LevelPath, findings);
        }
    }
    if (!level) {
        findings.push_back({true, LevelPath, "is missing or no level: the game is not started"});
    }
    if (pack.Rooms.empty()) {
        findings.push_back({true, "Game/Rooms", "holds no room: the game is not started"});
    }
    // Without a level only this comparison is skipped. The other checks go on, so one report shows
    // as much as can be found.
    if (level) {
        CheckLevelAgainstPack(pack, *level, findings);
    }
    CheckRequiredRoomCycles(pack, findings);
    CheckUtilities(pack, level ? &*level : nullptr, findings);
    CheckLanguages(folder, pack, findings);
    return findings;
}

int PrintContentReport(const std::string& folder, const std::vector<ContentFinding>& findings,
                       std::ostream& out) {
    // The map puts the files in name order, while findings of one file keep the order they were
    // found in. It stores pointers into findings, which must not change while this runs.
    std::map<std::string, std::vector<const ContentFinding*>> byFile;
    std::size_t errors = 0;
    for (const ContentFinding& finding : findings) {
        byFile[finding.File].push_back(&finding);
        errors += finding.IsError ? 1 : 0;
    }
    for (const auto& [file, list] : byFile) {
        out << file << "\n";
        for (const ContentFinding* finding : list) {
            out << "  " << (finding->IsError ? "error: " : "warning: ") << finding->Text << "\n";
        }
    }
    const std::size_t warnings = findings.size() - errors;
    if (byFile.empty()) { // "in 0 files" would read as if no file had been read
        out << folder << ": 0 errors, 0 warnings\n";
        return 0;
    }
    out << fmt::format("{}: {} error{}, {} warning{} in {} file{}\n", folder, errors, errors == 1 ? "" : "s",
                       warnings, warnings == 1 ? "" : "s", byFile.size(), byFile.size() == 1 ? "" : "s");
    // Warnings alone give 0; a single error is enough for 1.
    return errors > 0 ? 1 : 0;
}

int CheckContentCommand(const std::string& folder, std::ostream& out) {
    // The error_code overload does not throw: a path that cannot be examined counts as no folder.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        out << folder << ": no such folder\n";
        return 1;
    }
    // This has to come before CheckContent, because the loaders log while they load.
    Engine::Log::MuteConsole(); // the report says it all, grouped
    return PrintContentReport(folder, CheckContent(folder), out);
}

// Writes the "[Tag] FILE: text" shape that FromLogEntry takes apart, with the severity chosen by
// IsError.
void LogContentFindings(const std::vector<ContentFinding>& findings) {
    for (const ContentFinding& finding : findings) {
        if (finding.IsError) {
            Engine::Log::Error("[Content] {}: {}", finding.File, finding.Text);
        } else {
            Engine::Log::Warning("[Content] {}: {}", finding.File, finding.Text);
        }
    }
}

} // namespace Game::App
