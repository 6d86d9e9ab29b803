#include "engine/animation/PoseClock.h"

#include <unordered_map>

namespace Engine {

namespace {

// Each registered behaviour's place in the list, so adding and removing take constant time: a
// teardown of a million walkers removes them one by one.
std::unordered_map<IPosed*, std::size_t>& Places() {
    static std::unordered_map<IPosed*, std::size_t> places;
    return places;
}

} // namespace

bool PoseClock::_live = true;

std::vector<IPosed*>& PoseClock::Entries() {
    static std::vector<IPosed*> entries;
    return entries;
}

void PoseClock::SetLive(bool live) {
    _live = live;
}

void PoseClock::Add(IPosed* posed) {
    auto& entries = Entries();
    if (posed != nullptr && Places().emplace(posed, entries.size()).second) {
        entries.push_back(posed);
    }
}

void PoseClock::Remove(IPosed* posed) {
    auto& entries = Entries();
    auto& places = Places();
    const auto at = places.find(posed);
    if (at == places.end()) {
        return;
    }
    // Order does not matter: the last one moves into the freed place.
    const std::size_t index = at->second;
    places.erase(at);
    if (index + 1 != entries.size()) {
        entries[index] = entries.back();
        places[entries[index]] = index;
    }
    entries.pop_back();
}

void PoseClock::PoseAll() {
    // By index: posing never registers or removes anyone, but stay safe if it does.
    auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->Pose();
    }
}

} // namespace Engine
