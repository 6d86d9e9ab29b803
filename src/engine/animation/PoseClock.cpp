#include "engine/animation/PoseClock.h"

#include <algorithm>

namespace Engine {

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
    if (posed != nullptr && std::find(entries.begin(), entries.end(), posed) == entries.end()) {
        entries.push_back(posed);
    }
}

void PoseClock::Remove(IPosed* posed) {
    auto& entries = Entries();
    const auto at = std::find(entries.begin(), entries.end(), posed);
    if (at != entries.end()) {
        // Order does not matter: swap the last one in.
        *at = entries.back();
        entries.pop_back();
    }
}

void PoseClock::PoseAll() {
    // By index: posing never registers or removes anyone, but stay safe if it does.
    auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->Pose();
    }
}

} // namespace Engine
