/*
 * Holds amounts that fill up to a configured volume, and a collection that creates them by id on
 * demand. Saved records become states in the constructor, and GetStateData turns the states back
 * into records.
 */
#include "world_state/Fillable/FillableState.h"

#include <algorithm>

namespace Game::Core::World::Fillable {

// A negative volume becomes a capacity of 0. The config is kept by reference, so it must outlive
// the state.
FillableState::FillableState(const Data::FillableStateData& record, const Data::FillableConfig& config)
    : _id(record.Id), _config(config), _progress(record.Progress, std::max(0, config.Volume)) {}

void FillableState::Clear(bool isSilent) {
    // Read before Reset, since the event reports the amount that was removed.
    const int amount = _progress.Current();
    _progress.Reset();
    if (!isSilent) {
        _cleared.Invoke(amount);
    }
}

FillableStateCollection::FillableStateCollection(const std::vector<Data::FillableStateData>& records,
                                                 const Data::FillableConfig& config)
    : _config(config) {
    for (const auto& record : records) {
        AddItem(record.Id, std::make_unique<FillableState>(record, config));
    }
}

// More than a lookup: asking for an unknown id adds an empty item, which is then saved too. The
// base call is qualified because this method hides it, and a plain call would recurse.
FillableState& FillableStateCollection::GetItem(int id) {
    if (auto* item = ItemCollection::GetItem(id)) {
        return *item;
    }
    return *AddItem(id, std::make_unique<FillableState>(Data::FillableStateData{id, 0}, _config));
}

std::vector<Data::FillableStateData> FillableStateCollection::GetStateData() const {
    std::vector<Data::FillableStateData> list;
    for (const auto& item : *this) {
        list.push_back(item.GetStateData());
    }
    return list;
}

} // namespace Game::Core::World::Fillable
