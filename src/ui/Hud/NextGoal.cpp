/*
 * Searches the sectors and blocks, then the rooms, for the cheapest thing still closed and not
 * already being opened. Both passes feed one lambda that keeps the best candidate so far. The
 * prison pass must run first, because it also gathers the cell ids that the room pass leaves out.
 */
#include "ui/Hud/NextGoal.h"

#include "world_state/Core/BusinessState.h"
#include "world_state/Core/Prestige.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <limits>
#include <set>

namespace Game::UI::Hud {

NextGoal NextGoal::Find(Core::World::BusinessState& business, double money) {
    NextGoal goal;
    double cheapest = std::numeric_limits<double>::infinity();
    const int prestige = business.Prestige().Value();
    auto consider = [&](const std::string& nameKey, const char* fallback, int id, double price, int gate) {
        // Strictly cheaper wins, so at equal prices the first one found stays. An unmet prestige
        // gate doesn't rule a candidate out; it only sets Missing, ahead of a lack of money.
        if (price >= cheapest) {
            return;
        }
        cheapest = price;
        goal.NameKey = nameKey;
        goal.FallbackKey = fallback;
        goal.Id = id;
        goal.Price = price;
        goal.RequiredPrestige = gate;
        goal.Missing = prestige < gate ? Need::Prestige : money < price ? Need::Money : Need::Nothing;
    };
    std::set<int> cells;
    for (auto& sector : business.Prison()) {
        const auto& config = sector.Config();
        if (!sector.IsOpen() && !sector.OpenTimer().IsActive()) {
            consider(config.Name, "sector.name", sector.Id(), config.OpenPrice, config.RequiredPrestige);
        }
        for (auto& block : sector) {
            // This start makes an empty range, so if the parse leaves it untouched the loop adds
            // no ids. Both ends count: 5 to 8 adds four.
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            for (int id = first; id <= last; ++id) {
                cells.insert(id);
            }
            if (sector.IsOpen() && !block.IsOpen() && !block.OpenTimer().IsActive()) {
                consider(block.Config().Name, "block.name", block.Id(), block.Config().OpenPrice,
                         block.Config().RequiredPrestige);
            }
        }
    }
    for (auto& room : business.Rooms()) {
        const auto& config = room.Config();
        if (cells.count(room.Id()) != 0 || room.IsOpen() || room.OpenTimer().IsActive()) {
            continue;
        }
        if (config.RequiredRoomId != Core::World::Rooms::Data::RoomConfig::NoRequiredRoom) {
            auto* required = business.Rooms().GetItem(config.RequiredRoomId);
            // A required id that finds no room doesn't hold this one back.
            if (required != nullptr && !required->IsOpen()) {
                continue;
            }
        }
        consider(config.Name, "", room.Id(), config.OpenPrice, config.RequiredPrestige);
    }
    return goal;
}

} // namespace Game::UI::Hud
