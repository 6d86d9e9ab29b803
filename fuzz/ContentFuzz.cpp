// Fuzz target for what a designer or modder edits: the content pack's configuration readers (rooms,
// prison, schedule, missions, the small configs) and the level layout loader. A damaged asset of any
// kind must end in a fallback, never a crash or a hang, and an asset that is not a JSON record must be
// named in the log.
//
// The first byte picks the asset the rest of the bytes replace in a small, whole pack; the last pick
// is the level layout.

#include "engine/log/Log.h"
#include "movement/Level/LevelLayout.h"
#include "world_state/Content/ContentPack.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Game::Core::World::ContentPack;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// A small pack that loads whole: two rooms, one sector with one block of cells, a schedule, missions.
const std::map<std::string, std::string>& WholePack() {
    static const std::map<std::string, std::string> pack = {
        {"Game/Rooms/101",
         R"({"Id":101,"OpenPrice":10,"OpenTime":5,"Improvement":{"Id":1,"UpgradeLevelData":)"
         R"({"MaximumLevel":1,"CoefPrice":1.2}},"ServicePlaces":[{"Id":1,"PointsCount":2,)"
         R"("InteractTime":3,"UpgradeLevelData":{"MaximumLevel":5,"CoefPrice":1.15,)"
         R"("UpgradePrice":4}}],"Content":[{"Id":1,"BonusType":1001,"Bonus":2,)"
         R"("UpgradeLevelData":{"MaximumLevel":3,"CoefPrice":1.3}}],"BonusContent":[{"Id":1,)"
         R"("OpenPrice":50,"Bonus":0.1,"RequiredPrestige":1}]})"},
        {"Game/Rooms/301", R"({"Id":301,"RequiredRoomId":101,"Improvement":{"UpgradeLevelData":)"
                           R"({"MaximumLevel":1,"CoefPrice":1.2}}})"},
        {"Game/Prison/PrisonConfig",
         R"({"ProfitPerPrisoner":10,"SatisfactionShareProfit":0.5,"Sectors":[{"Id":1,)"
         R"("IsOpen":true,"Blocks":[{"Id":1,"IsOpen":true,"CellIds":"301-301"}]}],)"
         R"("PrisonerNeeds":[{"Id":1,"NeedType":1001,"Points":3}]})"},
        {"Game/Schedule/ScheduleConfig",
         R"({"PrisonersRelease":{"ReleaseTimeStart":600,"ReleaseTimeEnd":900,)"
         R"("ReleaseInterval":30,"ReleasePrisonerCount":2},"Tasks":[{"Id":1,)"
         R"("StartTime":0,"TaskType":0},{"Id":2,"StartTime":480,"TaskType":1}]})"},
        {"Data/Missions/1/01", R"({"GroupId":1,"Id":1,"MissionType":0,"RoomId":101,"TargetProgress":1,)"
                               R"("RewardType":1,"RewardCount":5})"},
        {"Game/DailyMissions/DailyMissionGroupConfig",
         R"({"CountPerDay":1,"Missions":[{"Id":1,"TargetProgress":2}]})"},
        {"Game/Configs/ImprovedMetricConfig", R"({"_data":[{"BonusType":1001,"RoundUpTo":2}]})"},
        {"Game/Configs/RewardsConfig", R"({"_rewards":[{"Type":1}]})"},
        {"Game/Configs/RubishBinConfig", R"({"Volume":10,"ProfitCoef":1.5,"FillingTimeInterval":[1,2]})"},
        {"Game/Configs/VendingMachineConfig", R"({"Volume":4,"ProfitCoef":2,"FillingTimeInterval":[3,4]})"},
    };
    return pack;
}

class FuzzSource final : public Game::Core::World::IContentSource {
public:
    std::map<std::string, std::string> Assets = WholePack();

    std::optional<std::string> Load(const std::string& path) override {
        const auto it = Assets.find(path);
        return it == Assets.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) override {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [path, text] : Assets) {
            if (path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos) {
                out.emplace_back(path, text);
            }
        }
        return out;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::MuteConsole(); // every damaged asset logs; the capture below reads the lines
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& whole = WholePack();
    const std::size_t pick = data[0] % (whole.size() + 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool isRecord = [&] {
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        return !parsed.is_discarded() && parsed.is_object();
    }();
    Engine::Log::Capture log;
    if (pick == whole.size()) {
        const auto level = Game::Level::ParseLevel(text, "fuzz");
        Check(level.has_value() == isRecord);
        Check(isRecord || log.Contains("fuzz"));
        if (level) {
            Check(level->Navigation.CellSize >= 0.02f);
        }
        return 0;
    }
    FuzzSource source;
    const std::string path = std::next(whole.begin(), static_cast<std::ptrdiff_t>(pick))->first;
    source.Assets[path] = text;
    const ContentPack pack = ContentPack::Load(source);
    // Text that is no JSON record is named, and the pack knows it is not whole.
    Check(isRecord || (log.Contains(path) && !pack.IsWhole()));
    Check(!pack.Schedule.Tasks.empty()); // the schedule always has a task to fall back on
    return 0;
}
