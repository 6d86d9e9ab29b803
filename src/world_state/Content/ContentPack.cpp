// Loading and checking the configuration assets.
//
// Index (grep "\[SECTION\]"):
//   Parse helpers           typed field reads that log a wrong type and keep the default
//   Records                 one reader per configuration record
//   Checks                  the cross-asset checks and their fallbacks
//   Pack                    ContentPack::Load, Current, the folder source
//   Small record helpers    the records' own lookups (known bonus types, Get by type)
#include "world_state/Content/ContentPack.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

namespace Game::Core::World {

using nlohmann::json;
using namespace Game::Improved::Data;
using namespace Game::Core::World::Rooms::Data;
using namespace Game::Core::World::Rooms::BonusContent::Data;
using namespace Game::Core::World::Prisonable::Data;
using namespace Game::Core::World::Schedule::Data;
using namespace Game::Core::World::Missions::Data;

namespace {

// [SECTION] Parse helpers

// Where a value sits, for messages: the asset path and the field path inside it.
struct Where {
    // Held by reference, so the path string must outlive this Where and every one made from it by
    // Sub or At.
    const std::string& File;
    std::string Field;
    // Sub("Blocks") on "Sectors[2]" gives "Sectors[2].Blocks"; at the top of an asset the field is
    // empty and no dot is put in front.
    Where Sub(const std::string& name) const { return {File, Field.empty() ? name : Field + "." + name}; }
    Where At(std::size_t index) const { return {File, Field + "[" + std::to_string(index) + "]"}; }
};

// The problem lines of the pack being loaded (set by ContentPack::Load like the failed assets below).
thread_local std::vector<std::string>* CurrentProblems = nullptr;

// Sends one line to the log and, while a Load runs on this thread, also to that pack's Problems.
// The level affects the log alone; the stored line does not carry it.
void Problem(const Where& where, const std::string& text,
             Engine::Log::Level level = Engine::Log::Level::Warning) {
    // The text continues the field name as a sentence, as in "OpenPrice is negative; 0 is used",
    // so callers start it with a verb.
    std::string line = where.File + ": " + where.Field + " " + text;
    Engine::Log::Write(level, "[Content] " + line);
    if (CurrentProblems != nullptr) {
        CurrentProblems->push_back(std::move(line));
    }
}

// The failed assets of the pack being loaded (ContentPack::Load sets it while it runs), per thread: the
// start-up's worker loads a pack while the main thread may load another.
thread_local std::vector<std::string>* CurrentFailedAssets = nullptr;

// Records a path once, in the order of first failure, because several checks can blame the same
// asset. Outside a Load there is no list and the call does nothing.
void AssetFailed(const std::string& path) {
    if (CurrentFailedAssets != nullptr && std::find(CurrentFailedAssets->begin(), CurrentFailedAssets->end(),
                                                    path) == CurrentFailedAssets->end()) {
        CurrentFailedAssets->push_back(path);
    }
}

// Gives null both for a missing field and for a value that is no record. A field written as JSON
// null still gives a pointer, so callers can tell "left out" from "null". The pointer leads into
// the object and holds only as long as the object does.
const json* Member(const json& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The typed readers share one rule: a missing field leaves out as it was, so the record's default
// stands. Here a field that is present but unusable becomes 0 instead, with a message.
void Read(const json& object, const char* name, const Where& where, int& out) {
    if (const json* v = Member(object, name)) {
        if (v->is_number_integer()) {
            // Read wide first, so that 3000000000 is caught by the range test instead of being cut
            // down to some other int.
            const auto n = v->get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) {
                Problem(where.Sub(name), "is out of range; 0 is used");
                out = 0;
            } else {
                out = static_cast<int>(n);
            }
        } else if (v->is_number_float() && std::isfinite(v->get<double>()) &&
                   std::trunc(v->get<double>()) == v->get<double>() && std::fabs(v->get<double>()) < 2e9) {
            // A number written with a decimal point passes if it has no fraction: 5.0 gives 5,
            // while 5.5 goes to the message below. The 2e9 limit keeps the cast inside int.
            out = static_cast<int>(v->get<double>());
        } else {
            Problem(where.Sub(name), "is not a whole number; 0 is used");
            out = 0;
        }
    }
}

// Whole numbers are accepted too. Since nothing but finite values get through, the checks further
// down can compare what was read without meeting NaN.
void Read(const json& object, const char* name, const Where& where, double& out) {
    if (const json* v = Member(object, name)) {
        if (v->is_number() && std::isfinite(v->get<double>())) {
            out = v->get<double>();
        } else {
            Problem(where.Sub(name), "is not a finite number; 0 is used");
            out = 0;
        }
    }
}

// Numbers do not count as flags: a 1 gives false and a message.
void Read(const json& object, const char* name, const Where& where, bool& out) {
    if (const json* v = Member(object, name)) {
        if (v->is_boolean()) {
            out = v->get<bool>();
        } else {
            Problem(where.Sub(name), "is not true or false; false is used");
            out = false;
        }
    }
}

// Null counts as "no text" and passes without a message, leaving out untouched.
void Read(const json& object, const char* name, const Where& where, std::string& out) {
    if (const json* v = Member(object, name)) {
        if (v->is_string()) {
            out = v->get<std::string>();
        } else if (!v->is_null()) {
            Problem(where.Sub(name), "is not a text; it is left empty");
        }
    }
}

// Starts from the current value so that a missing field keeps its default. Any whole number is
// cast, even one with no enumerator, so types that matter need a check later, as CheckUnit does
// for BonusType.
template <class Enum> void ReadEnum(const json& object, const char* name, const Where& where, Enum& out) {
    int raw = static_cast<int>(out);
    Read(object, name, where, raw);
    out = static_cast<Enum>(raw);
}

// A list that is null or no list fails its asset (the pack then keeps what it does not name); so does
// a required one that is missing.
template <class T, class F>
std::vector<T> ReadList(const json& object, const char* name, const Where& where, F readOne,
                        bool required = false) {
    std::vector<T> items;
    const json* v = Member(object, name);
    // A missing optional list is normal and gives an empty result without a message.
    if (v == nullptr) {
        if (required) {
            Problem(where.Sub(name), "is missing; it is read as empty");
            AssetFailed(where.File);
        }
        return items;
    }
    // JSON null lands here as well, since it is not an array; the message tells the two apart.
    if (!v->is_array()) {
        Problem(where.Sub(name),
                v->is_null() ? "is null; it is read as empty" : "is not a list; it is read as empty");
        AssetFailed(where.File);
        return items;
    }
    const Where list = where.Sub(name);
    // Said once for the whole list; the loop below then stops at the limit.
    if (v->size() > ContentPack::MaxListItems) {
        Problem(list, "has " + std::to_string(v->size()) + " items, more than the " +
                          std::to_string(ContentPack::MaxListItems) +
                          " a list may hold; the rest are skipped");
    }
    // The limit counts positions, not accepted items, so skipped entries use it up too. The index
    // passed to readOne is the one in the asset.
    for (std::size_t i = 0; i < v->size() && i < ContentPack::MaxListItems; ++i) {
        const Where at = list.At(i);
        if (!(*v)[i].is_object()) {
            Problem(at, "is not a record; it is skipped");
            continue;
        }
        items.push_back(readOne((*v)[i], at));
    }
    return items;
}

// Drops every item whose id was seen before in the list.
template <class T, class Id> void DropDuplicateIds(std::vector<T>& items, const Where& where, Id id) {
    // Ids 1, 2, 1 keep the first two items and report index 2: the earliest item in the list wins.
    std::set<int> seen;
    std::vector<T> kept;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Read before the item is moved into the kept list.
        const int value = id(items[i]);
        if (!seen.insert(value).second) {
            Problem(where.At(i),
                    "has an Id " + std::to_string(value) + " that is used twice; the item is skipped");
            continue;
        }
        kept.push_back(std::move(items[i]));
    }
    items = std::move(kept);
}

// [SECTION] Records

LevelUpgradableData ReadLevelData(const json& o, const Where& w) {
    // Values are taken as written; CheckUnit puts the levels and prices into range afterwards.
    LevelUpgradableData d;
    Read(o, "OpenPrice", w, d.OpenPrice);
    Read(o, "UpgradePrice", w, d.UpgradePrice);
    Read(o, "CoefPrice", w, d.CoefPrice);
    Read(o, "StartLevel", w, d.StartLevel);
    Read(o, "MaximumLevel", w, d.MaximumLevel);
    return d;
}

// One reader serves a room's Improvement and the entries of ServicePlaces and Content. What
// differs between them is decided later, by the flag CheckRoom passes to CheckUnit.
ImprovedConfig ReadImproved(const json& o, const Where& w) {
    ImprovedConfig c;
    Read(o, "Id", w, c.Id);
    Read(o, "Name", w, c.Name);
    Read(o, "CloseDescription", w, c.CloseDescription);
    Read(o, "Description", w, c.Description);
    Read(o, "Icon", w, c.Icon);
    Read(o, "PointsCount", w, c.PointsCount);
    Read(o, "InteractTime", w, c.InteractTime);
    Read(o, "IncreaseInteractTime", w, c.IncreaseInteractTime);
    ReadEnum(o, "BonusType", w, c.BonusType);
    Read(o, "Bonus", w, c.Bonus);
    Read(o, "IncreaseBonus", w, c.IncreaseBonus);
    Read(o, "Energy", w, c.Energy);
    Read(o, "IncreaseEnergy", w, c.IncreaseEnergy);
    Read(o, "Water", w, c.Water);
    Read(o, "IncreaseWater", w, c.IncreaseWater);
    // If the value is there but is no record, Member finds nothing in it and the level data keeps
    // its defaults.
    if (const json* level = Member(o, "UpgradeLevelData")) {
        c.UpgradeLevelData = ReadLevelData(*level, w.Sub("UpgradeLevelData"));
    }
    return c;
}

// Bonus units carry one flat price and no level data, so they do not pass through CheckUnit;
// CheckRoom tests the price and CheckPrestige the required prestige.
BonusImprovedConfig ReadBonus(const json& o, const Where& w) {
    BonusImprovedConfig c;
    Read(o, "Id", w, c.Id);
    Read(o, "Name", w, c.Name);
    Read(o, "Icon", w, c.Icon);
    Read(o, "OpenPrice", w, c.OpenPrice);
    Read(o, "Bonus", w, c.Bonus);
    Read(o, "RequiredPrestige", w, c.RequiredPrestige);
    return c;
}

// Reads the fields alone. Load first refuses a repeated room id and then calls CheckRoom, so
// nothing here may rely on values being in range.
RoomConfig ReadRoom(const json& o, const Where& w) {
    RoomConfig c;
    Read(o, "Id", w, c.Id);
    Read(o, "Name", w, c.Name);
    Read(o, "Description", w, c.Description);
    Read(o, "Icon", w, c.Icon);
    Read(o, "MiniIcon", w, c.MiniIcon);
    Read(o, "OpenPrice", w, c.OpenPrice);
    Read(o, "OpenTime", w, c.OpenTime);
    Read(o, "RequiredRoomId", w, c.RequiredRoomId);
    Read(o, "RequiredPrestige", w, c.RequiredPrestige);
    if (const json* improvement = Member(o, "Improvement")) {
        c.Improvement = ReadImproved(*improvement, w.Sub("Improvement"));
    }
    // These lists are optional: a room that leaves one out loads with it empty, while one that
    // writes null marks the room's asset as failed.
    c.ServicePlaces = ReadList<ImprovedConfig>(o, "ServicePlaces", w, ReadImproved);
    c.Content = ReadList<ImprovedConfig>(o, "Content", w, ReadImproved);
    c.BonusContent = ReadList<BonusImprovedConfig>(o, "BonusContent", w, ReadBonus);
    c.UnlockContent =
        ReadList<UnlockEntitieConfig>(o, "UnlockContent", w, [](const json& u, const Where& uw) {
            UnlockEntitieConfig e;
            Read(u, "Id", uw, e.Id);
            Read(u, "UnlockLevel", uw, e.UnlockLevel);
            Read(u, "InteractTime", uw, e.InteractTime);
            return e;
        });
    return c;
}

PrisonConfig ReadPrison(const json& o, const Where& w) {
    PrisonConfig c;
    Read(o, "ProfitPerPrisoner", w, c.ProfitPerPrisoner);
    Read(o, "SatisfactionShareProfit", w, c.SatisfactionShareProfit);
    // Sectors is read as required, the last argument, so a prison asset without it counts as
    // failed and not merely as empty.
    c.Sectors = ReadList<PrisonSectorConfig>(
        o, "Sectors", w,
        [](const json& s, const Where& sw) {
            PrisonSectorConfig sector;
            Read(s, "Id", sw, sector.Id);
            Read(s, "Name", sw, sector.Name);
            Read(s, "Description", sw, sector.Description);
            Read(s, "IsOpen", sw, sector.IsOpen);
            Read(s, "OpenPrice", sw, sector.OpenPrice);
            Read(s, "OpenTime", sw, sector.OpenTime);
            Read(s, "RequiredPrestige", sw, sector.RequiredPrestige);
            // The nested position builds up through sw, so a message on a block reads like
            // "Sectors[0].Blocks[1].OpenPrice".
            sector.Blocks = ReadList<PrisonBlockConfig>(s, "Blocks", sw, [](const json& b, const Where& bw) {
                PrisonBlockConfig block;
                Read(b, "Id", bw, block.Id);
                Read(b, "Name", bw, block.Name);
                Read(b, "Description", bw, block.Description);
                Read(b, "IsOpen", bw, block.IsOpen);
                Read(b, "OpenPrice", bw, block.OpenPrice);
                Read(b, "OpenTime", bw, block.OpenTime);
                Read(b, "RequiredPrestige", bw, block.RequiredPrestige);
                // Kept as text here; CheckPrison parses the range, since by then the rooms it
                // names can be looked up.
                Read(b, "CellIds", bw, block.CellIds);
                return block;
            });
            return sector;
        },
        true);
    // Not required, so a missing list passes here in silence; CheckPrison reports the empty
    // result.
    c.PrisonerNeeds = ReadList<PrisonerNeedData>(o, "PrisonerNeeds", w, [](const json& n, const Where& nw) {
        PrisonerNeedData need;
        Read(n, "Id", nw, need.Id);
        ReadEnum(n, "NeedType", nw, need.NeedType);
        Read(n, "Points", nw, need.Points);
        return need;
    });
    return c;
}

// Tasks stay in the order of the asset; CheckSchedule sorts them and supplies one if there are
// none.
ScheduleConfig ReadSchedule(const json& o, const Where& w) {
    ScheduleConfig c;
    if (const json* release = Member(o, "PrisonersRelease")) {
        const Where rw = w.Sub("PrisonersRelease");
        Read(*release, "ReleaseTimeStart", rw, c.PrisonersRelease.ReleaseTimeStart);
        Read(*release, "ReleaseTimeEnd", rw, c.PrisonersRelease.ReleaseTimeEnd);
        Read(*release, "ReleaseInterval", rw, c.PrisonersRelease.ReleaseInterval);
        Read(*release, "ReleasePrisonerCount", rw, c.PrisonersRelease.ReleasePrisonerCount);
    }
    c.Tasks = ReadList<ScheduleTaskConfig>(o, "Tasks", w, [](const json& t, const Where& tw) {
        ScheduleTaskConfig task;
        Read(t, "Id", tw, task.Id);
        Read(t, "Name", tw, task.Name);
        Read(t, "StartTime", tw, task.StartTime);
        ReadEnum(t, "TaskType", tw, task.TaskType);
        return task;
    });
    return c;
}

// Used for the files of the mission groups and for the records inside the daily missions asset.
// CheckMissions is run on the groups.
MissionConfig ReadMission(const json& o, const Where& w) {
    MissionConfig c;
    Read(o, "GroupId", w, c.GroupId);
    Read(o, "Id", w, c.Id);
    ReadEnum(o, "MissionType", w, c.MissionType);
    Read(o, "RoomId", w, c.RoomId);
    // A single number despite its name: CheckMissions compares it with the Id of one content item.
    Read(o, "TotalContentIds", w, c.TotalContentIds);
    Read(o, "ContentRequiredCount", w, c.ContentRequiredCount);
    Read(o, "TargetProgress", w, c.TargetProgress);
    Read(o, "Description", w, c.Description);
    ReadEnum(o, "RewardType", w, c.RewardType);
    Read(o, "RewardCount", w, c.RewardCount);
    return c;
}

Fillable::Data::FillableConfig ReadFillable(const json& o, const Where& w) {
    Fillable::Data::FillableConfig c;
    Read(o, "Volume", w, c.Volume);
    if (c.Volume < 0) {
        Problem(w.Sub("Volume"), "is negative; 0 is used");
        c.Volume = 0;
    }
    Read(o, "ProfitCoef", w, c.ProfitCoef);
    if (const json* interval = Member(o, "FillingTimeInterval")) {
        // The pair is taken whole or not at all, so a minimum from the asset is never joined with
        // a default maximum.
        if (interval->is_array() && interval->size() == 2 && (*interval)[0].is_number() &&
            (*interval)[1].is_number()) {
            c.FillingTimeIntervalMin = (*interval)[0].get<float>();
            c.FillingTimeIntervalMax = (*interval)[1].get<float>();
        } else {
            Problem(w.Sub("FillingTimeInterval"), "is not a pair of numbers; 0 and 0 are used");
        }
    }
    return c;
}

// Parses one asset's text; a missing or broken asset gives none and one message.
std::optional<json> ParseAsset(const std::string& path, const std::optional<std::string>& text,
                               bool required) {
    // Absence is an error for required assets alone; an optional one gives none without a word,
    // and its part of the pack keeps the defaults.
    if (!text) {
        if (required) {
            Engine::Log::Error("[Content] {}: the asset is missing; defaults are used", path);
            AssetFailed(path);
        }
        return std::nullopt;
    }
    // With the last argument false the parser does not throw; a syntax error comes back as a
    // discarded value, tested next.
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Engine::Log::Error("[Content] {}: the asset is not a JSON record; defaults are used", path);
        // Done whatever required says: an optional asset may be absent, but one that is there and
        // broken still counts as failed.
        AssetFailed(path);
        return std::nullopt;
    }
    return parsed;
}

// The prison world's designer values; a field left out keeps its default.
::Game::GameWorld::Data::PrisonWorldConfig ReadPrisonWorld(const json& o, const Where& w) {
    ::Game::GameWorld::Data::PrisonWorldConfig c;
    Read(o, "StandardMultiplier", w, c.StandardMultiplier);
    Read(o, "NightMultiplier", w, c.NightMultiplier);
    Read(o, "AccrualMultiplier", w, c.AccrualMultiplier);
    Read(o, "ManagerTime", w, c.ManagerTime);
    Read(o, "TickerInterval", w, c.TickerInterval);
    if (const json* minutes = Member(o, "AccrualMinutes")) {
        std::vector<int> read;
        // All or nothing: the loop stops at the first entry that is not a whole number, and the
        // default minutes then stay. An empty list passes and replaces them with none.
        bool whole = minutes->is_array();
        for (std::size_t i = 0; whole && i < minutes->size(); ++i) {
            whole = (*minutes)[i].is_number_integer();
            if (whole) {
                // Clamped to just outside the minutes of an hour, so 75 becomes 61 and -40 becomes
                // -1. A huge number thus fits an int, yet still matches no minute from 0 to 59.
                read.push_back(
                    static_cast<int>(std::clamp<long long>((*minutes)[i].get<long long>(), -1, 61)));
            }
        }
        if (whole) {
            c.AccrualMinutes = std::move(read);
        } else {
            Problem(w.Sub("AccrualMinutes"), "is not a list of whole minutes; the quarters are used");
        }
    }
    return c;
}

// [SECTION] Checks

// A negative price would pay the player for a purchase.
void CheckPrice(double& price, const Where& w) {
    // Zero is allowed and stays: a free purchase is valid.
    if (price < 0) {
        Problem(w, "is negative; 0 is used");
        price = 0;
    }
}

// Mends one unit in place, in an order that matters: MaximumLevel first, because the start level,
// the service time and the running costs are all tested against it.
void CheckUnit(ImprovedConfig& unit, const Where& w, bool isServicePlace) {
    auto& level = unit.UpgradeLevelData;
    const Where lw = w.Sub("UpgradeLevelData");
    if (level.MaximumLevel < 0) {
        Problem(lw.Sub("MaximumLevel"), "is negative; 0 is used");
        level.MaximumLevel = 0;
    }
    // StartLevel 5 with MaximumLevel 3 becomes 3. The clamp needs its upper bound to be 0 or more,
    // which the test above has ensured.
    if (level.StartLevel < 0 || level.StartLevel > level.MaximumLevel) {
        Problem(lw.Sub("StartLevel"), "lies outside 0 to MaximumLevel; it is clamped");
        level.StartLevel = std::clamp(level.StartLevel, 0, level.MaximumLevel);
    }
    // Written as a negation so that anything not truly above 1 is caught; exactly 1 is replaced as
    // well.
    if (!(level.CoefPrice > 1.0)) {
        Problem(lw.Sub("CoefPrice"), "is not above 1; 1.15 is used");
        level.CoefPrice = 1.15;
    }
    CheckPrice(level.UpgradePrice, lw.Sub("UpgradePrice"));
    CheckPrice(level.OpenPrice, lw.Sub("OpenPrice"));
    if (unit.PointsCount > ContentPack::MaxPointsCount) {
        Problem(w.Sub("PointsCount"), "is more than the " + std::to_string(ContentPack::MaxPointsCount) +
                                          " points a place may have; that maximum is used");
        unit.PointsCount = ContentPack::MaxPointsCount;
    }
    // Service places need a service time whatever their bonus is; other units need one just for
    // these two bonus types. For the rest an InteractTime of 0 is left alone.
    const bool timed = isServicePlace || unit.BonusType == ImprovedBonusType::ServiceTime ||
                       unit.BonusType == ImprovedBonusType::Flow;
    if (timed) {
        if (!(unit.InteractTime > 0)) {
            Problem(w.Sub("InteractTime"), "is not a positive service time; 1 second is used");
            unit.InteractTime = 1;
        }
        // Level 1 uses the base value, so MaximumLevel 5 means four increases, and 0 or 1 means
        // none.
        const int levels = std::max(0, level.MaximumLevel - 1);
        // The time changes by the same step per level, so testing the last level covers those
        // between. With 10 seconds, a step of -3 and MaximumLevel 5 it would end at 10 - 12 = -2,
        // so the step becomes 0 and the time stays 10.
        if (!(unit.InteractTime + unit.IncreaseInteractTime * levels > 0)) {
            Problem(w.Sub("IncreaseInteractTime"),
                    "makes the service time reach 0 before the maximum level; 0 is used");
            unit.IncreaseInteractTime = 0;
        }
    }
    // An energy or water cost below 0 would free capacity for other rooms as the unit grows.
    auto checkCost = [&](const char* baseName, const char* increaseName, int& base, int& increase) {
        // The base is mended first, since the sum below starts from it.
        if (base < 0) {
            Problem(w.Sub(baseName), "is negative; 0 is used");
            base = 0;
        }
        const long long levels = std::max(0, level.MaximumLevel - 1);
        // Worked out in long long because the step times the levels can exceed an int. Base 4,
        // step -1 and MaximumLevel 6 give 4 - 5 = -1, so the step is set to 0.
        if (base + static_cast<long long>(increase) * levels < 0) {
            Problem(w.Sub(increaseName), "makes the cost fall below 0 before the maximum level; 0 is used");
            increase = 0;
        }
    };
    checkCost("Energy", "IncreaseEnergy", unit.Energy, unit.IncreaseEnergy);
    checkCost("Water", "IncreaseWater", unit.Water, unit.IncreaseWater);
    // ReadEnum lets any whole number through, so this is where stray types are caught. Doing it
    // last is harmless to the time test above: an unknown value is neither ServiceTime nor Flow.
    if (!IsKnownBonusType(static_cast<std::int32_t>(unit.BonusType))) {
        Problem(w.Sub("BonusType"), "is not a known bonus type; Null is used");
        unit.BonusType = ImprovedBonusType::Null;
    }
}

// Brings one room into range by itself; whatever depends on other rooms waits until Load has them
// all.
void CheckRoom(RoomConfig& room, const std::string& file) {
    const Where w{file, ""};
    CheckUnit(room.Improvement, w.Sub("Improvement"), false);
    if (room.OpenTime < 0) {
        Problem(w.Sub("OpenTime"), "is negative; 0 is used");
        room.OpenTime = 0;
    }
    CheckPrice(room.OpenPrice, w.Sub("OpenPrice"));
    // Runs before duplicates are dropped, so the index in a message is the position in the list as
    // it was read.
    for (std::size_t i = 0; i < room.BonusContent.size(); ++i) {
        CheckPrice(room.BonusContent[i].OpenPrice, w.Sub("BonusContent").At(i).Sub("OpenPrice"));
    }
    // Ids must be unique within each list; the same Id may appear in both ServicePlaces and
    // Content.
    DropDuplicateIds(room.ServicePlaces, w.Sub("ServicePlaces"),
                     [](const ImprovedConfig& c) { return c.Id; });
    DropDuplicateIds(room.Content, w.Sub("Content"), [](const ImprovedConfig& c) { return c.Id; });
    DropDuplicateIds(room.BonusContent, w.Sub("BonusContent"),
                     [](const BonusImprovedConfig& c) { return c.Id; });
    // Units are checked after the duplicates are gone, so a dropped one causes no further
    // messages.
    for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
        CheckUnit(room.ServicePlaces[i], w.Sub("ServicePlaces").At(i), true);
        // CheckUnit sets the upper limit, this the lower. CheckPointBudget relies on it: a
        // negative count would lower the running total and let later places take too much.
        if (room.ServicePlaces[i].PointsCount < 0) {
            Problem(w.Sub("ServicePlaces").At(i).Sub("PointsCount"), "is negative; 0 is used");
            room.ServicePlaces[i].PointsCount = 0;
        }
    }
    for (std::size_t i = 0; i < room.Content.size(); ++i) {
        CheckUnit(room.Content[i], w.Sub("Content").At(i), false);
    }
}

// Rooms that require each other in a ring (103 needs 104, 104 needs 103) could never be bought: the
// first room of the ring found in load order requires none.
void CheckRequiredRoomCycles(std::vector<RoomConfig>& rooms) {
    // The pointers lead into the rooms vector, which must not grow or shrink while they are in
    // use.
    std::map<int, RoomConfig*> byId;
    for (RoomConfig& room : rooms) {
        byId[room.Id] = &room;
    }
    for (RoomConfig& room : rooms) {
        // Each room starts its own walk along the requirements, with the path kept in words for
        // the message.
        std::set<int> seen{room.Id};
        std::string ring = std::to_string(room.Id);
        // The walk ends at a room that requires none, at an unknown id, on returning to the start,
        // or on meeting any room a second time.
        for (int next = room.RequiredRoomId; next != RoomConfig::NoRequiredRoom;) {
            const auto it = byId.find(next);
            if (it == byId.end()) {
                break;
            }
            ring += " -> " + std::to_string(next);
            // With 103 needing 104 and 104 needing 103, the walk from 103 gives "103 -> 104 ->
            // 103" and clears 103. The later walk from 104 reaches 103, finds no requirement and
            // ends, so one cleared room opens the whole ring.
            if (next == room.Id) {
                // An error, not a slip: none of the ring's rooms could ever be bought as written.
                Problem(Where{std::string(RoomsPath) + std::to_string(room.Id), "RequiredRoomId"},
                        std::to_string(room.RequiredRoomId) + " closes a cycle (" + ring +
                            "); this room requires none",
                        Engine::Log::Level::Error);
                // Written to the room at once, because later walks must see the ring already open.
                room.RequiredRoomId = RoomConfig::NoRequiredRoom;
                break;
            }
            // If 105 needs 103 and that pair is a ring, the walk from 105 comes back to 103 and
            // never to 105. Without this stop it would go round for ever.
            if (!seen.insert(next).second) {
                break; // a ring further on, reported at its own rooms
            }
            next = it->second->RequiredRoomId;
        }
    }
}

// A room may require another to be open before it is bought. One that names no other room would never be
// buyable, so it requires none. A room id the pack lacks was deleted or did not load: the pack is not whole.
void CheckRequiredRooms(std::vector<RoomConfig>& rooms, const std::set<int>& roomIds) {
    // Clears the requirements that cannot be met, then looks for rings among those that are left.
    for (RoomConfig& room : rooms) {
        const int required = room.RequiredRoomId;
        // A room that names itself passes the lookup in roomIds, so it is excluded by hand.
        if (required == RoomConfig::NoRequiredRoom || (required != room.Id && roomIds.contains(required))) {
            continue;
        }
        const std::string file = std::string(RoomsPath) + std::to_string(room.Id);
        Problem(Where{file, "RequiredRoomId"}, std::to_string(required) + " names no other room (" +
                                                   std::to_string(RoomConfig::NoRequiredRoom) +
                                                   " requires none); no room is required");
        // A missing room is blamed on the asset of the required id, not on the room that names it.
        // Zero and negative ids stand for no asset, and a room naming itself did load, so neither
        // is marked.
        if (required > 0 && required != room.Id) {
            AssetFailed(std::string(RoomsPath) + std::to_string(required));
        }
        room.RequiredRoomId = RoomConfig::NoRequiredRoom;
    }
    CheckRequiredRoomCycles(rooms);
}

// Every service point is a saved record: the whole pack's points are bounded, so a save of it stays far
// below what the save reader takes.
void CheckPointBudget(std::vector<RoomConfig>& rooms) {
    // Rooms draw on the budget in load order, so when it runs short the places that come later are
    // the ones cut.
    long long total = 0;
    for (RoomConfig& room : rooms) {
        for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
            int& points = room.ServicePlaces[i].PointsCount;
            // If the budget were 100 with 90 taken, a place asking for 25 would get 10, and each
            // later place with points 0.
            const long long left = std::max(0LL, ContentPack::MaxPackPoints - total);
            if (points > left) {
                Problem(Where{std::string(RoomsPath) + std::to_string(room.Id),
                              "ServicePlaces[" + std::to_string(i) + "].PointsCount"},
                        "takes the pack past " + std::to_string(ContentPack::MaxPackPoints) +
                            " service points; " + std::to_string(left) + " are used");
                // The cast cannot lose anything: left is below points, which is an int.
                points = static_cast<int>(left);
            }
            total += points;
        }
    }
}

// Also runs on the default prison when the asset did not load, and loaded tells which. The pack's
// rooms must be in place already, since the cell ranges are looked up among them.
void CheckPrison(PrisonConfig& prison, const ContentPack& pack, bool loaded) {
    const std::string file = PrisonConfigPath;
    const Where w{file, ""};
    if (prison.SatisfactionShareProfit < 0 || prison.SatisfactionShareProfit > 1) {
        Problem(w.Sub("SatisfactionShareProfit"), "lies outside 0 to 1; it is clamped");
        prison.SatisfactionShareProfit = std::clamp(prison.SatisfactionShareProfit, 0.0, 1.0);
    }
    // Sectors and blocks lose their duplicates before they are walked, so the positions in the
    // messages below are those in the kept lists.
    DropDuplicateIds(prison.Sectors, w.Sub("Sectors"), [](const PrisonSectorConfig& s) { return s.Id; });
    for (std::size_t s = 0; s < prison.Sectors.size(); ++s) {
        auto& sector = prison.Sectors[s];
        const Where sw = w.Sub("Sectors").At(s);
        DropDuplicateIds(sector.Blocks, sw.Sub("Blocks"), [](const PrisonBlockConfig& b) { return b.Id; });
        CheckPrice(sector.OpenPrice, sw.Sub("OpenPrice"));
        for (std::size_t b = 0; b < sector.Blocks.size(); ++b) {
            auto& block = sector.Blocks[b];
            CheckPrice(block.OpenPrice, sw.Sub("Blocks").At(b).Sub("OpenPrice"));
            const Where bw = sw.Sub("Blocks").At(b).Sub("CellIds");
            int first = 0;
            int last = 0;
            // A missing or empty CellIds fails here as well, since there is no dash in it.
            if (!TryParseCellIds(block.CellIds, first, last)) {
                Problem(bw, "\"" + block.CellIds +
                                "\" is not a range such as 301-310; the block counts the cells the level "
                                "gives it");
                block.CellIds.clear();
                // The room lookup must be skipped: after a failed parse first and last may hold
                // half a result.
                continue;
            }
            // Named one by one up to a few: a range of a hundred thousand missing cells is one line more,
            // not a hundred thousand.
            constexpr int Named = 5;
            int missing = 0;
            // Both ends count, so 301-310 looks up ten rooms. TryParseCellIds limits the span,
            // which bounds this loop.
            for (int id = first; id <= last; ++id) {
                // The counter rises only for rooms that are not found, and goes on past the limit
                // so the summary below has the full number.
                if (pack.FindRoom(id) == nullptr && ++missing <= Named) {
                    Problem(bw, "names cell room " + std::to_string(id) +
                                    ", which is not configured; it is skipped");
                    AssetFailed(std::string(RoomsPath) + std::to_string(id)); // deleted, most likely
                }
            }
            // With 8 rooms missing, five are named and marked as failed, and one more line speaks
            // of the other 3.
            if (missing > Named) {
                Problem(bw, "names " + std::to_string(missing - Named) +
                                " more cell rooms that are not configured; they are skipped");
            }
        }
    }
    DropDuplicateIds(prison.PrisonerNeeds, w.Sub("PrisonerNeeds"),
                     [](const PrisonerNeedData& n) { return n.Id; });
    if (prison.PrisonerNeeds.empty() && loaded) { // a missing asset was reported already
        Problem(w.Sub("PrisonerNeeds"), "is empty; satisfaction stays 1");
    }
    for (std::size_t i = 0; i < prison.PrisonerNeeds.size(); ++i) {
        auto& need = prison.PrisonerNeeds[i];
        // Reported but kept as written, unlike a unit's unknown BonusType, which CheckUnit turns
        // into Null.
        if (!IsNeedType(need.NeedType)) {
            Problem(w.Sub("PrisonerNeeds").At(i).Sub("NeedType"), "is not a need type; no room meets it");
        }
        if (need.Points < 0) {
            Problem(w.Sub("PrisonerNeeds").At(i).Sub("Points"), "is negative; 0 is used");
            need.Points = 0;
        }
    }
}

// Afterwards the schedule has a positive release interval and at least one task, and its tasks run
// in ascending StartTime. It is applied to the default schedule too, so this holds even when the
// asset is missing.
void CheckSchedule(ScheduleConfig& schedule) {
    const std::string file = ScheduleConfigPath;
    const Where w{file, ""};
    if (schedule.PrisonersRelease.ReleaseInterval <= 0) {
        Problem(w.Sub("PrisonersRelease").Sub("ReleaseInterval"),
                "is not a positive number of minutes; 60 is used");
        schedule.PrisonersRelease.ReleaseInterval = 60;
    }
    if (schedule.Tasks.empty()) {
        Problem(w.Sub("Tasks"), "is empty; one rest-in-cell task from midnight is used");
        // Added so that front() and similar lookups have a task to find; with one task there is no
        // order left to check.
        schedule.Tasks.push_back({1, "schedule.rest", 0, ScheduleTaskType::RestInCell});
        return;
    }
    // Tested before sorting so that the message appears just when the order really changes.
    if (!std::is_sorted(schedule.Tasks.begin(), schedule.Tasks.end(),
                        [](const auto& a, const auto& b) { return a.StartTime < b.StartTime; })) {
        Problem(w.Sub("Tasks"), "is not in ascending StartTime; it is sorted");
        // Stable, so tasks with the same StartTime keep the order the asset gave them.
        std::stable_sort(schedule.Tasks.begin(), schedule.Tasks.end(),
                         [](const auto& a, const auto& b) { return a.StartTime < b.StartTime; });
    }
    // After the sort the first task is the earliest. This only reports; the StartTime is not
    // altered.
    if (schedule.Tasks.front().StartTime > 0) {
        Problem(w.Sub("Tasks").At(0).Sub("StartTime"),
                "is after midnight; the early hours fall back to this task");
    }
}

// missions[i] was read from files[i], so the two must stay in step until the second loop is done.
// That is why the gap test sorts a separate list of ids.
void CheckMissions(std::vector<MissionConfig>& missions, int group, const ContentPack& pack,
                   const std::vector<std::string>& files) {
    // Missions follow each other by Id; a gap is a deleted or broken mission file, and a group that
    // skipped it would move on for good.
    std::vector<int> ids;
    for (const auto& m : missions) {
        ids.push_back(m.Id);
    }
    std::sort(ids.begin(), ids.end());
    const std::string folder = std::string(MissionsPath) + std::to_string(group);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Ids 1, 2, 4 expect 3 at the third place, so the message says the jump is from 2 to 4. A
        // repeated id lies below what is expected and is no gap; the first id is expected to be 1.
        const int expected = i == 0 ? 1 : ids[i - 1] + 1;
        if (ids[i] > expected) {
            Problem(Where{folder, "Id"}, "jumps from " + std::to_string(expected - 1) + " to " +
                                             std::to_string(ids[i]) +
                                             "; a mission file is missing or did not load");
            // Marks the first absent number of a gap alone: a jump from 2 to 6 marks mission 3.
            AssetFailed(folder + "/" + std::to_string(expected));
        }
    }
    std::set<int> seen;
    std::vector<MissionConfig> kept;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        auto& m = missions[i];
        const Where w{files[i], ""};
        // The mission that loaded first keeps the id, even if a check below then drops it.
        if (!seen.insert(m.Id).second) {
            Problem(w.Sub("Id"), std::to_string(m.Id) + " is used twice in group " + std::to_string(group) +
                                     "; the mission is skipped");
            continue;
        }
        const bool needsRoom =
            m.MissionType == MissionType::PurchaseRoom || m.MissionType == MissionType::UpgradeContent;
        // Stays null for missions that need no room. The content test below may use it freely,
        // because UpgradeContent needs a room and a null one has been skipped by then.
        const RoomConfig* room = needsRoom ? pack.FindRoom(m.RoomId) : nullptr;
        if (needsRoom && room == nullptr) {
            Problem(w.Sub("RoomId"),
                    std::to_string(m.RoomId) + " is not a configured room; the mission is skipped");
            // Both ends are marked, the room and the mission file, since either may be the one
            // that is wrong.
            AssetFailed(std::string(RoomsPath) + std::to_string(m.RoomId));
            AssetFailed(files[i]);
            continue;
        }
        // Looks in the content that CheckRoom left, so an item dropped as a duplicate still
        // matches through the first one with its Id.
        if (m.MissionType == MissionType::UpgradeContent &&
            std::none_of(room->Content.begin(), room->Content.end(),
                         [&](const ImprovedConfig& c) { return c.Id == m.TotalContentIds; })) {
            Problem(w.Sub("TotalContentIds"), std::to_string(m.TotalContentIds) +
                                                  " is not a content item of room " +
                                                  std::to_string(m.RoomId) + "; the mission is skipped");
            AssetFailed(std::string(RoomsPath) + std::to_string(m.RoomId));
            AssetFailed(files[i]);
            continue;
        }
        kept.push_back(m);
    }
    missions = std::move(kept);
}

// Lowers requirements that no amount of levelling could meet. If the levels add up to 40, a room
// asking for 55 asks for 40 instead. It needs the final rooms and prison, so Load calls it last.
void CheckPrestige(ContentPack& pack) {
    const long long maximum = pack.MaximumPrestige();
    auto clamp = [&](int& required, const std::string& file, const std::string& field) {
        if (required > maximum) {
            Problem(Where{file, field}, std::to_string(required) +
                                            " is more prestige than the levels can reach (" +
                                            std::to_string(maximum) + "); that maximum is used");
            // Fits an int, as the maximum is smaller here than the int it replaces.
            required = static_cast<int>(maximum);
        }
    };
    for (auto& room : pack.Rooms) {
        const std::string file = std::string(RoomsPath) + std::to_string(room.Id);
        clamp(room.RequiredPrestige, file, "RequiredPrestige");
        for (std::size_t i = 0; i < room.BonusContent.size(); ++i) {
            clamp(room.BonusContent[i].RequiredPrestige, file,
                  "BonusContent[" + std::to_string(i) + "].RequiredPrestige");
        }
    }
    for (std::size_t s = 0; s < pack.Prison.Sectors.size(); ++s) {
        auto& sector = pack.Prison.Sectors[s];
        const std::string field = "Sectors[" + std::to_string(s) + "]";
        clamp(sector.RequiredPrestige, PrisonConfigPath, field + ".RequiredPrestige");
        for (std::size_t b = 0; b < sector.Blocks.size(); ++b) {
            clamp(sector.Blocks[b].RequiredPrestige, PrisonConfigPath,
                  field + ".Blocks[" + std::to_string(b) + "].RequiredPrestige");
        }
    }
}

// Hands out the shared pointer itself by reference, so that Current can fill it and SetCurrent
// replace it.
std::shared_ptr<const ContentPack>& CurrentPack() {
    static std::shared_ptr<const ContentPack> pack;
    return pack;
}

// An empty function means that no pack is waiting to be collected.
std::function<std::shared_ptr<const ContentPack>()>& PendingPack() {
    static std::function<std::shared_ptr<const ContentPack>()> pending;
    return pending;
}

} // namespace

// [SECTION] Pack

const RoomConfig* ContentPack::FindRoom(int id) const {
    // Walks the list in load order. The result points into Rooms, so it holds only while that
    // vector is unchanged; null means no such room, and callers test for it.
    for (const auto& room : Rooms) {
        if (room.Id == id) {
            return &room;
        }
    }
    return nullptr;
}

// Adds up the MaximumLevel of service places and content: two places of 5 and one content item of
// 10 give 20. A room's own Improvement and its bonus content are not counted.
long long ContentPack::MaximumPrestige() const {
    long long sum = 0;
    for (const auto& room : Rooms) {
        for (const auto& unit : room.ServicePlaces) {
            sum += unit.UpgradeLevelData.MaximumLevel;
        }
        for (const auto& unit : room.Content) {
            sum += unit.UpgradeLevelData.MaximumLevel;
        }
    }
    return sum;
}

// Reads every asset and mends what it can, so the caller always gets a pack, with Problems and
// FailedAssets telling what went wrong. Rooms come first because the prison's cells, the missions
// and the prestige limit are checked against them.
ContentPack ContentPack::Load(IContentSource& source) {
    ContentPack pack;
    // Points this thread's list at the pack for as long as Load runs. The destructor clears it on
    // every way out, an exception included; being declared after the pack, it does so before the
    // pack could be destroyed.
    struct Collect {
        explicit Collect(std::vector<std::string>* list) { CurrentFailedAssets = list; }
        ~Collect() { CurrentFailedAssets = nullptr; }
    } collect(&pack.FailedAssets);
    struct CollectProblems {
        explicit CollectProblems(std::vector<std::string>* list) { CurrentProblems = list; }
        ~CollectProblems() { CurrentProblems = nullptr; }
    } collectProblems(&pack.Problems);
    std::set<int> roomIds;
    // The Where values refer to path, which lives in the list held by this loop, so none may be
    // kept beyond it.
    for (const auto& [path, text] : source.LoadAll(RoomsPath)) {
        const auto parsed = ParseAsset(path, text, true);
        if (!parsed) {
            continue;
        }
        RoomConfig room = ReadRoom(*parsed, Where{path, ""});
        // Refused before CheckRoom, so a repeated room adds one message and no others. An asset
        // that failed to parse never enters roomIds, so rooms that require it are caught below.
        if (!roomIds.insert(room.Id).second) {
            Problem(Where{path, "Id"},
                    std::to_string(room.Id) + " is used by another room; the room is skipped");
            continue;
        }
        CheckRoom(room, path);
        pack.Rooms.push_back(std::move(room));
    }
    // No single asset can be blamed here, so the folder path itself is marked.
    if (pack.Rooms.empty()) {
        Engine::Log::Error("[Content] {}: no room is configured", RoomsPath);
        AssetFailed(RoomsPath);
    }
    // Waits for the whole list, as a room may require one that loads after it.
    CheckRequiredRooms(pack.Rooms, roomIds);
    CheckPointBudget(pack.Rooms);

    // Kept past the if below, because CheckPrison must know whether the asset was there.
    const auto prison = ParseAsset(PrisonConfigPath, source.Load(PrisonConfigPath), true);
    if (prison) {
        pack.Prison = ReadPrison(*prison, Where{PrisonConfigPath, ""});
    }
    CheckPrison(pack.Prison, pack, prison.has_value());

    if (const auto parsed = ParseAsset(ScheduleConfigPath, source.Load(ScheduleConfigPath), true)) {
        pack.Schedule = ReadSchedule(*parsed, Where{ScheduleConfigPath, ""});
    }
    CheckSchedule(pack.Schedule);

    for (int group = 1; group <= MissionGroupCount; ++group) {
        const std::string folder = std::string(MissionsPath) + std::to_string(group) + "/";
        std::vector<std::string> files;
        // Groups count from 1 in the asset paths and from 0 in the array: group 1 goes to
        // Missions[0].
        auto& missions = pack.Missions[group - 1];
        for (const auto& [path, text] : source.LoadAll(folder)) {
            if (const auto parsed = ParseAsset(path, text, true)) {
                missions.push_back(ReadMission(*parsed, Where{path, ""}));
                // Added together with the mission and only when it parsed, which keeps the two
                // lists in step for CheckMissions.
                files.push_back(path);
            }
        }
        CheckMissions(missions, group, pack, files);
    }

    // From here on the assets are optional: a missing one leaves its defaults in the pack without
    // a message.
    if (const auto parsed =
            ParseAsset(DailyMissionGroupConfigPath, source.Load(DailyMissionGroupConfigPath), false)) {
        const Where w{DailyMissionGroupConfigPath, ""};
        Read(*parsed, "CountPerDay", w, pack.DailyMissions.CountPerDay);
        pack.DailyMissions.Missions = ReadList<MissionConfig>(*parsed, "Missions", w, ReadMission);
        // Catches both ends: 5 a day with 3 missions becomes 3, and a negative count becomes 0.
        if (pack.DailyMissions.CountPerDay < 0 ||
            pack.DailyMissions.CountPerDay > static_cast<int>(pack.DailyMissions.Missions.size())) {
            Problem(w.Sub("CountPerDay"), "is more than the missions there are; it is clamped");
            pack.DailyMissions.CountPerDay = std::clamp(pack.DailyMissions.CountPerDay, 0,
                                                        static_cast<int>(pack.DailyMissions.Missions.size()));
        }
    }
    if (const auto parsed =
            ParseAsset(ImprovedMetricConfigPath, source.Load(ImprovedMetricConfigPath), false)) {
        // If the list is missing or unusable it ends up empty, and ImprovedMetricConfig::Get then
        // answers with a default record.
        pack.Metrics._data = ReadList<ImprovedMetricData>(
            *parsed, "_data", Where{ImprovedMetricConfigPath, ""}, [](const json& o, const Where& w) {
                ImprovedMetricData d;
                ReadEnum(o, "BonusType", w, d.BonusType);
                Read(o, "Icon", w, d.Icon);
                Read(o, "HeadName", w, d.HeadName);
                Read(o, "ProfitFormat", w, d.ProfitFormat);
                Read(o, "UpgradeFormat", w, d.UpgradeFormat);
                Read(o, "RoundUpTo", w, d.RoundUpTo);
                return d;
            });
    }
    if (const auto parsed = ParseAsset(::Game::GameWorld::Data::PrisonWorldConfigPath,
                                       source.Load(::Game::GameWorld::Data::PrisonWorldConfigPath), false)) {
        pack.PrisonWorld =
            ReadPrisonWorld(*parsed, Where{::Game::GameWorld::Data::PrisonWorldConfigPath, ""});
    }
    if (const auto parsed = ParseAsset(RewardsConfigPath, source.Load(RewardsConfigPath), false)) {
        pack.Rewards._rewards = ReadList<::Game::Data::RewardData>(
            *parsed, "_rewards", Where{RewardsConfigPath, ""}, [](const json& o, const Where& w) {
                ::Game::Data::RewardData d;
                ReadEnum(o, "Type", w, d.Type);
                Read(o, "MiniIcon", w, d.MiniIcon);
                return d;
            });
    }
    using Fillable::Data::RubbishBinConfigPath;
    using Fillable::Data::VendingMachineConfigPath;
    if (const auto parsed = ParseAsset(RubbishBinConfigPath, source.Load(RubbishBinConfigPath), false)) {
        pack.RubbishBin = ReadFillable(*parsed, Where{RubbishBinConfigPath, ""});
    }
    if (const auto parsed =
            ParseAsset(VendingMachineConfigPath, source.Load(VendingMachineConfigPath), false)) {
        pack.VendingMachine = ReadFillable(*parsed, Where{VendingMachineConfigPath, ""});
    }
    // After this the pack is handed out, so a check that changes levels or drops rooms has to come
    // before it.
    CheckPrestige(pack);
    return pack;
}

// Tries three sources in turn: the pack already current, the pending one, then a load from the
// resources. The caller shares ownership, so its pack stays alive even if SetCurrent replaces it
// meanwhile.
std::shared_ptr<const ContentPack> ContentPack::Current() {
    auto& pack = CurrentPack();
    if (!pack && PendingPack()) {
        // Taken off first: a load that failed there leaves the next call to load the pack itself.
        const auto pending = std::exchange(PendingPack(), nullptr);
        pack = pending();
    }
    // Reached when nothing was pending and also when the pending function gave null.
    if (!pack) {
        ResourcesContentSource source;
        pack = std::make_shared<const ContentPack>(Load(source));
    }
    return pack;
}

// Drops the pending pack as well, so it cannot come back later. Setting null makes the next
// Current load from the resources.
void ContentPack::SetCurrent(std::shared_ptr<const ContentPack> pack) {
    CurrentPack() = std::move(pack);
    PendingPack() = {};
}

// Only looks: it starts no load, and a pending pack does not count as current.
bool ContentPack::HasCurrent() {
    return CurrentPack() != nullptr;
}

// Nothing runs yet. The function is called by the first Current that finds no pack; while one is
// current it just waits.
void ContentPack::SetPending(std::function<std::shared_ptr<const ContentPack>()> pending) {
    PendingPack() = std::move(pending);
}

std::optional<std::string> ResourcesContentSource::Load(const std::string& path) {
    // Checked first so a missing asset is reported once, by the loader, with its fallback.
    if (!Engine::Resources::Exists(path)) {
        return std::nullopt;
    }
    return Engine::Resources::Load(path);
}

std::vector<std::pair<std::string, std::string>> ResourcesContentSource::LoadAll(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> assets;
    std::string prefix = folder;
    // The closing slash keeps folder "A/1" from matching assets in "A/10/". Load passes the
    // mission folders with it already there, so it is not added twice.
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    // With the prefix "A/", "A/x" is kept, while "A/b/x" is dropped because another slash follows
    // the prefix.
    for (auto& asset : Engine::Resources::LoadAll(folder)) {
        // Only the folder's own assets: a subfolder is another asset group.
        if (asset.Path.rfind(prefix, 0) == 0 && asset.Path.find('/', prefix.size()) == std::string::npos) {
            assets.emplace_back(std::move(asset.Path), std::move(asset.Text));
        }
    }
    return assets;
}

// Asset paths carry no extension; it is added here and taken off again in LoadAll. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> FolderContentSource::Load(const std::string& path) {
    std::ifstream file(std::filesystem::path(_root) / (path + ".json"), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which ParseAsset then reports as no JSON record.
    text << file.rdbuf();
    return text.str();
}

std::vector<std::pair<std::string, std::string>> FolderContentSource::LoadAll(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> assets;
    // With an error code, opening a folder that does not exist gives an empty walk instead of an
    // exception, so the result is simply no assets.
    std::error_code error;
    const auto dir = std::filesystem::path(_root) / folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // The file system promises no order, yet load order decides which of two equal ids wins and
    // which ring is opened where. The order is that of text, so "10" comes before "2".
    std::sort(files.begin(), files.end());
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    for (const auto& file : files) {
        const std::string path = prefix + file.stem().string();
        // A file that cannot be opened is left out here without a message.
        if (auto text = Load(path)) {
            assets.emplace_back(path, std::move(*text));
        }
    }
    return assets;
}

} // namespace Game::Core::World

// [SECTION] Small record helpers

namespace Game::Improved::Data {

// Takes the raw number so that a value outside the enumerators can be asked about. A new bonus
// type has to be listed here too, or CheckUnit resets every unit that uses it to Null.
bool IsKnownBonusType(std::int32_t value) {
    switch (value) {
    case 0:
    case 1:
    case 2:
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 1001:
    case 1002:
    case 1003:
    case 1004:
    case 1005:
    case 1006:
    case 2001:
        return true;
    default:
        return false;
    }
}

// The needs are the band from 1001 to 1006, both included. A new need must fall inside it, or this
// range has to be widened together with the list above.
bool IsNeedType(ImprovedBonusType type) {
    const auto v = static_cast<std::int32_t>(type);
    return v >= 1001 && v <= 1006;
}

// The first entry of that type wins. An unlisted type gives a default record, so callers receive a
// copy and never a null.
ImprovedMetricData ImprovedMetricConfig::Get(ImprovedBonusType bonusType) const {
    for (const auto& d : _data) {
        if (d.BonusType == bonusType) {
            return d;
        }
    }
    return {};
}

} // namespace Game::Improved::Data

namespace Game::Data {

// Same rule as the metric lookup: first match by type, or a default record if there is none.
RewardData RewardsConfig::Get(Purchasing::Reward::RewardType type) const {
    for (const auto& d : _rewards) {
        if (d.Type == type) {
            return d;
        }
    }
    return {};
}

} // namespace Game::Data

namespace Game::Core::World::Prisonable::Data {

// Turns "301-310" into 301 and 310; "305-305" is a range of one and "310-301" is refused. On
// failure first and last may already have been changed, so callers must not use them then.
bool TryParseCellIds(const std::string& text, int& first, int& last) {
    const auto dash = text.find('-');
    // A dash at the very start would be a minus sign, so negative ids are refused here.
    if (dash == std::string::npos || dash == 0) {
        return false;
    }
    auto parse = [](const char* begin, const char* end, int& out) {
        // from_chars skips no spaces and reports a number too big for int; requiring ptr to reach
        // the end also refuses trailing characters, as in "301 -310".
        const auto [ptr, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && ptr == end;
    };
    const char* begin = text.data();
    // The second number ends at a further dash, so "301-310-5" reads as 301 to 310, and in
    // "301--5" it is empty and refused.
    const auto second = text.find('-', dash + 1);
    const char* secondEnd = begin + (second == std::string::npos ? text.size() : second);
    if (!parse(begin, begin + dash, first) || !parse(begin + dash + 1, secondEnd, last)) {
        return false;
    }
    // Neither number can be negative by now, so the subtraction cannot overflow. 1-100000 passes
    // with a difference of 99999, and 1-100001 does not.
    return first <= last && last - first < 100000;
}

} // namespace Game::Core::World::Prisonable::Data
