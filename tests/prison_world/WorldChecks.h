#pragma once
// Checks of the whole prison world the scenario tests and the soak share: who holds each visitor, and
// whether every count of the prison agrees with the prisoners that carry its ids.

#include "engine/core/Runtime.h"
#include "movement/Interactable/Common/InteractionPoint.h"
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"
#include "movement/Interactable/Queueable/QueuePoint.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Visitors/Prisoner.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonSector.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace WorldChecks {

using Game::Visitors::Common::Visitor;

// How many places hold each visitor: spots, queue spots, wait areas and gathering places (the entry
// spots of rest points are part of their rest point and not counted apart).
inline std::map<Visitor*, int> Holders(const Engine::Runtime& runtime) {
    std::map<Visitor*, int> held;
    for (auto* p : runtime.FindObjectsOfType<Game::Interactable::Common::InteractionPoint>()) {
        if (p->CurrentVisitor() != nullptr) {
            ++held[p->CurrentVisitor()];
        }
    }
    for (auto* p : runtime.FindObjectsOfType<Game::Interactable::Queueable::QueuePoint>()) {
        if (p->CurrentVisitor() != nullptr) {
            ++held[p->CurrentVisitor()];
        }
    }
    for (auto* a : runtime.FindObjectsOfType<Game::Interactable::Wait::WaitArea>()) {
        for (Visitor* v : a->Visitors()) {
            ++held[v];
        }
    }
    for (auto* g : runtime.FindObjectsOfType<Game::Interactable::Gathering::LimitedGatheringPlace>()) {
        for (Visitor* v : g->Visitors()) {
            ++held[v];
        }
    }
    return held;
}

// Visitors held by places under the object (a room's own), each counted once.
inline int HeldUnder(const Engine::Runtime& runtime, const Engine::GameObject& root) {
    auto under = [&root](const Engine::Component& c) {
        for (const Engine::GameObject* o = &c.GetGameObject(); o != nullptr; o = o->Parent()) {
            if (o == &root) {
                return true;
            }
        }
        return false;
    };
    std::map<Visitor*, int> held;
    for (auto* p : runtime.FindObjectsOfType<Game::Interactable::Common::InteractionPoint>()) {
        if (p->CurrentVisitor() != nullptr && under(*p)) {
            ++held[p->CurrentVisitor()];
        }
    }
    for (auto* p : runtime.FindObjectsOfType<Game::Interactable::Queueable::QueuePoint>()) {
        if (p->CurrentVisitor() != nullptr && under(*p)) {
            ++held[p->CurrentVisitor()];
        }
    }
    for (auto* a : runtime.FindObjectsOfType<Game::Interactable::Wait::WaitArea>()) {
        if (under(*a)) {
            for (Visitor* v : a->Visitors()) {
                ++held[v];
            }
        }
    }
    for (auto* g : runtime.FindObjectsOfType<Game::Interactable::Gathering::LimitedGatheringPlace>()) {
        if (under(*g)) {
            for (Visitor* v : g->Visitors()) {
                ++held[v];
            }
        }
    }
    return static_cast<int>(held.size());
}

// Empty when no visitor is held by two places; otherwise the names of those that are.
inline std::string HeldTwice(const Engine::Runtime& runtime) {
    std::ostringstream out;
    for (const auto& [visitor, count] : Holders(runtime)) {
        if (count > 1) {
            out << visitor->Name() << " x" << count << " ";
        }
    }
    return out.str();
}

// Empty when every sector, block and cell count equals the prisoners carrying its id; otherwise what
// disagrees.
inline std::string CountsDisagree(const Game::GameWorld::Prisonable::Prison& prison) {
    std::ostringstream out;
    std::map<int, int> bySector, byCell;
    for (const auto* sector : prison.Sectors()) {
        for (const auto* block : sector->Blocks()) {
            for (const auto* p : block->Prisoners()) {
                ++bySector[p->SectorId];
                ++byCell[p->CellId];
                if (p->BlockId != block->Id()) {
                    out << "prisoner in block " << block->Id() << " carries block " << p->BlockId << "; ";
                }
            }
        }
    }
    for (const auto* sector : prison.Sectors()) {
        if (sector->VisitorCount() != bySector[sector->Id()]) {
            out << "sector " << sector->Id() << " counts " << sector->VisitorCount() << " but "
                << bySector[sector->Id()] << " carry it; ";
        }
        for (const auto* block : sector->Blocks()) {
            if (block->PrisonCells() == nullptr) {
                continue;
            }
            for (const auto* cell : block->PrisonCells()->Cells()) {
                if (cell->VisitorCount() != byCell[cell->Id()]) {
                    out << "cell " << cell->Id() << " counts " << cell->VisitorCount() << " but "
                        << byCell[cell->Id()] << " carry it; ";
                }
            }
        }
    }
    return out.str();
}

} // namespace WorldChecks
