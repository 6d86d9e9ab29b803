/*
 * Maps each refusal to a string literal, so the returned pointer stays valid for the whole run and
 * nobody frees it.
 */
#include "world_state/Operations/OperationAnswer.h"

namespace Game::Operations {

const char* RefusalName(Refusal reason) {
    switch (reason) {
    case Refusal::None:
        return "none";
    case Refusal::Price:
        return "price";
    case Refusal::MaximumLevel:
        return "maximum_level";
    case Refusal::Energy:
        return "energy";
    case Refusal::Water:
        return "water";
    case Refusal::Prestige:
        return "prestige";
    case Refusal::RequiredRoom:
        return "required_room";
    case Refusal::AlreadyOpen:
        return "already_open";
    case Refusal::AlreadyBuilding:
        return "already_building";
    case Refusal::NotBuilding:
        return "not_building";
    case Refusal::NoGems:
        return "no_gems";
    case Refusal::NoTarget:
        return "no_target";
    }
    // Every present enumerator has its case above, so this is reached only by a value cast from
    // outside the enumeration, or by a new enumerator added without a case.
    return "unknown";
}

} // namespace Game::Operations
