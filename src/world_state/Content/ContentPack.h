#pragma once
// The configuration assets the world state is built from, loaded and checked once.
//
// Supports: loading every asset of the pack from a content source (the engine's resources, or a
// folder for tests), checking it (duplicate ids, cell ranges, missing rooms and content, rings of
// required rooms, negative prices, counts beyond their bounds, gaps in the missions, service
// times, price coefficients, unreachable prestige, empty needs and schedules) with one developer
// message per problem naming the asset and the field (kept in Problems), and a safe fallback for each; the
// list of assets that failed to load (FailedAssets), so that a broken pack never costs saved progress. A pack
// loaded elsewhere (the start-up's worker) can be handed in as pending: the first Current() waits for it
// instead of loading the pack a second time. Does not support: reloading while a world is alive (states point
// into the pack they were built from).

#include "world_state/Content/GameConfigs.h"
#include "world_state/Missions/MissionConfig.h"
#include "world_state/Prison/PrisonConfig.h"
#include "world_state/Rooms/RoomConfig.h"
#include "world_state/Schedule/ScheduleConfig.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Core::World {

inline constexpr const char* RoomsPath = "Game/Rooms/";
inline constexpr const char* PrisonConfigPath = "Game/Prison/PrisonConfig";
inline constexpr const char* ScheduleConfigPath = "Game/Schedule/ScheduleConfig";
inline constexpr const char* MissionsPath = "Data/Missions/";
inline constexpr const char* ImprovedMetricConfigPath = "Game/Configs/ImprovedMetricConfig";
inline constexpr const char* RewardsConfigPath = "Game/Configs/RewardsConfig";
inline constexpr const char* DailyMissionGroupConfigPath = "Game/DailyMissions/DailyMissionGroupConfig";
inline constexpr int MissionGroupCount = 4;

// Where asset texts come from. Paths are resource paths without the extension.
class IContentSource {
public:
    virtual ~IContentSource() = default;
    virtual std::optional<std::string> Load(const std::string& path) = 0;
    // (asset path, text) of every asset directly in the folder, in a stable order (by name).
    virtual std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) = 0;
};

// The engine's resources (the game's content folder).
class ResourcesContentSource final : public IContentSource {
public:
    std::optional<std::string> Load(const std::string& path) override;
    std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) override;
};

// Reads "<root>/<path>.json" files.
class FolderContentSource final : public IContentSource {
public:
    explicit FolderContentSource(std::string root) : _root(std::move(root)) {}
    std::optional<std::string> Load(const std::string& path) override;
    std::vector<std::pair<std::string, std::string>> LoadAll(const std::string& folder) override;

private:
    std::string _root;
};

struct ContentPack {
    std::vector<Rooms::Data::RoomConfig> Rooms; // in load order
    Prisonable::Data::PrisonConfig Prison;
    Schedule::Data::ScheduleConfig Schedule;
    std::array<std::vector<Missions::Data::MissionConfig>, MissionGroupCount> Missions; // groups 1 to 4
    Missions::Data::DailyMissionGroupConfig DailyMissions;
    Improved::Data::ImprovedMetricConfig Metrics;
    ::Game::Data::RewardsConfig Rewards;
    Fillable::Data::FillableConfig RubbishBin;
    Fillable::Data::FillableConfig VendingMachine;
    ::Game::GameWorld::Data::PrisonWorldConfig PrisonWorld;
    // Resource paths of the assets that failed to load (missing, not a JSON record, a list that is no
    // list). While any did, the pack is not whole: saved items it does not name are carried through.
    std::vector<std::string> FailedAssets;

    // Every problem the checks found, one line each naming the asset and the field (also logged).
    std::vector<std::string> Problems;

    // Bounds of content counts: far above a large prison, far below what a save could not hold.
    static constexpr int MaxPointsCount = 10000;       // service points of one place
    static constexpr long long MaxPackPoints = 200000; // service points of all rooms together
    static constexpr std::size_t MaxListItems = 10000; // items of one list in an asset

    bool IsWhole() const { return FailedAssets.empty(); }

    const Rooms::Data::RoomConfig* FindRoom(int id) const;
    // Sum of the maximum levels of every service place and content item: the highest prestige.
    long long MaximumPrestige() const;

    // Parses and checks every asset; never throws on bad content.
    static ContentPack Load(IContentSource& source);

    // The pack states are built from: the shipped content unless a test set another. Waits for a
    // pending pack when one was handed in.
    static std::shared_ptr<const ContentPack> Current();
    static void SetCurrent(std::shared_ptr<const ContentPack> pack); // drops a pending one
    static bool HasCurrent();
    // The shipped content being loaded elsewhere: a call that waits for it and gives it (or throws
    // what its load threw). An empty one drops a pending pack that no Current() took.
    static void SetPending(std::function<std::shared_ptr<const ContentPack>()> pending);
};

} // namespace Game::Core::World
