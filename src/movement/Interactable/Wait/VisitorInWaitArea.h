#pragma once
// VisitorInWaitArea: one visitor's slot in a wait area. Slots are recycled through one free list
// shared by every wait area.

#include "framework/Events/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Wait {

struct VisitorInWaitArea {
    Visitors::Common::Visitor* Visitor = nullptr;
    bool IsWaiting = false;   // arrived and waiting
    double StartWaitTime = 0; // real seconds since the start of the run, at arrival (monotonic)
    float Rotate = 0;         // degrees to face on arrival
    Vorn::ScopedConnection Stopped;

    void Clear() {
        Stopped.Disconnect();
        Visitor = nullptr;
        IsWaiting = false;
        StartWaitTime = 0;
        Rotate = 0;
    }
};

} // namespace Game::Interactable::Wait
