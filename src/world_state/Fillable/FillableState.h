#pragma once
// Things that fill up over time (rubbish bins, vending machines): an amount up to the configured
// volume, emptied by Clear. Nothing in the game makes them yet; the state is ready for the scene.

#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Collections/ItemCollection.h"
#include "framework/Events/Event.h"
#include "framework/Increments/IntProgress.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Content/GameConfigs.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Fillable {

class FillableState {
public:
    FillableState(const Data::FillableStateData& record, const Data::FillableConfig& config);

    int Id() const { return _id; }
    const Data::FillableConfig& Config() const { return _config; }
    Vorn::Common::Progress::IntProgress& Progress() { return _progress; }
    Vorn::Sink<int>& Cleared() { return _cleared; } // the amount cleared

    void Clear(bool isSilent);
    Data::FillableStateData GetStateData() const { return {_id, _progress.Current()}; }

private:
    Vorn::Event<int> _cleared;
    int _id;
    const Data::FillableConfig& _config;
    Vorn::Common::Progress::IntProgress _progress;
};

class FillableStateCollection final : public Vorn::ItemCollection<FillableState> {
public:
    FillableStateCollection(const std::vector<Data::FillableStateData>& records,
                            const Data::FillableConfig& config);

    const Data::FillableConfig& Config() const { return _config; }
    Vorn::Boosters::Groups::MixedBoosterGroup& BoosterGroup() { return _boosterGroup; }
    // The state with that id; a new empty one, added under it, when there is none.
    FillableState& GetItem(int id);
    std::vector<Data::FillableStateData> GetStateData() const;

private:
    const Data::FillableConfig& _config;
    Vorn::Boosters::Groups::MixedBoosterGroup _boosterGroup;
};

} // namespace Game::Core::World::Fillable
