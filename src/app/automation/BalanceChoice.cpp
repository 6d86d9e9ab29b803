/*
 * Lists what can be bought at this moment and puts a price and an estimated gain on each entry.
 * The prison's figures are first copied into a Prison, so a gain is the difference of two results
 * of its profit formula on copied numbers. Rooms are walked first, then sectors with their blocks.
 * The room pass also notes the best ratio that an energy or water shortage holds back, and the
 * closing pass hands that ratio to the units of the rooms that supply them, so it has to come
 * last. Ranking is left to the caller through Purchase::Ratio.
 */
#include "app/automation/BalanceChoice.h"

#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonerNeeds.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Rooms/UtilityService.h"
#include "world_state/Service/ServiceState.h"
#include "world_state/Shared/GameCurrency.h"

#include <algorithm>
#include <limits>

namespace Game::App::Automation {

namespace {

using Core::World::Rooms::RoomState;
using Improved::ImprovedState;
using Improved::Data::ImprovedBonusType;
using Improved::Data::ImprovedConfig;

constexpr double PrestigeFactor = 0.001; // the prisoners' profit grows by this per prestige point
// The multiplier at zero prestige. With 500 points it becomes 2.0 + 0.001 * 500 = 2.5.
constexpr double PrestigeBase = 2.0;
constexpr double LeastUse = 1.0 / 3; // share of a room's service capacity counted before it is seen

// Level 0 means not bought and gives nothing, so the step from 0 to 1 is worth the whole first
// bonus. With Bonus 10 and IncreaseBonus 3, levels 1, 2 and 3 give 10, 13 and 16.
double BonusAt(const ImprovedConfig& c, int level) {
    return level <= 0 ? 0.0 : c.Bonus + c.IncreaseBonus * (level - 1);
}
// The 0 for an unbought level is what FlowAt reads as "no services", not as an instant one.
double TimeAt(const ImprovedConfig& c, int level) {
    return level <= 0 ? 0.0 : c.InteractTime + c.IncreaseInteractTime * (level - 1);
}
// Callers take the difference of two levels as the extra demand, so a first level asks for the
// full base amount.
int EnergyAt(const ImprovedConfig& c, int level) {
    return level <= 0 ? 0 : c.Energy + c.IncreaseEnergy * (level - 1);
}
int WaterAt(const ImprovedConfig& c, int level) {
    return level <= 0 ? 0 : c.Water + c.IncreaseWater * (level - 1);
}
// Services per game hour of a place at that level: one game hour is one real minute by day.
double FlowAt(const ImprovedConfig& c, int level) {
    // A time of zero or less gives a flow of 0 instead of a division by zero. A time of 15 gives
    // 60 / 15 = 4 services per game hour.
    const double t = TimeAt(c, level);
    return t > 0 ? 60.0 / t : 0.0;
}

// The prison as the profit sees it: places, need points met and wanted, prestige.
struct Prison {
    double ProfitPerPrisoner = 0;
    // The part of the profit that hangs on satisfaction; the rest is paid regardless. With Share
    // 0.4 and satisfaction 0.5 the factor is 1 - 0.4 + 0.4 * 0.5 = 0.8.
    double Share = 0;
    int Places = 0;
    int Prestige = 0;
    std::map<ImprovedBonusType, double> Points; // met, per need
    std::map<ImprovedBonusType, int> PerPlace;  // wanted per place, per need

    // Satisfaction is the plain mean over the needs, each capped at 1, so a surplus in one need
    // can't make up for a lack in another. With 10 places wanting 2 points each, 15 points met
    // give 15 / 20 = 0.75 for that need.
    double Profit(int places, const std::map<ImprovedBonusType, double>& points, int prestige) const {
        double satisfaction = 0;
        for (const auto& [need, perPlace] : PerPlace) {
            const double wanted = double(places) * perPlace;
            const auto it = points.find(need);
            const double met = it != points.end() ? it->second : 0.0;
            // When nothing is wanted the need counts as fully met, which also avoids dividing by
            // zero.
            satisfaction += wanted <= 0 ? 1.0 : std::min(1.0, met / wanted);
        }
        satisfaction = PerPlace.empty() ? 1.0 : satisfaction / double(PerPlace.size());
        return ProfitPerPrisoner * places * (1 - Share + Share * satisfaction) *
               (PrestigeBase + PrestigeFactor * prestige);
    }
    double Now() const { return Profit(Places, Points, Prestige); }
    // More points of one need (and maybe more prestige).
    double GainOf(ImprovedBonusType need, double points, int prestige) const {
        // Works on a copy, so Points stays the base for the next estimate. A need that no place
        // asks for adds nothing, and a call with 0 points gives the gain of the prestige alone.
        auto more = Points;
        if (PerPlace.count(need) != 0) {
            more[need] += points;
        }
        return Profit(Places, more, Prestige + prestige) - Now();
    }
    // New places raise what is wanted while the points met stay the same, so the gain is less than
    // proportional once needs run short. With profit 1, Share 0.5, no prestige and 10 points for
    // 10 places wanting 1 each, two more places lift the profit from 20 to 22, not to 24.
    double GainOfPlaces(int places) const { return Profit(Places + places, Points, Prestige) - Now(); }
};

struct Utilities {
    Core::World::Utilities::UtilityService* Energy = nullptr;
    Core::World::Utilities::UtilityService* Water = nullptr;
    // A demand of zero or less fits without asking the service, so a caller can test one utility
    // alone by passing 0 for the other. A null service sets no limit.
    bool Fits(int energy, int water) const {
        return (energy <= 0 || Energy == nullptr || Energy->IsEnough(energy)) &&
               (water <= 0 || Water == nullptr || Water->IsEnough(water));
    }
};

bool IsBuilding(RoomState& room) {
    return room.OpenTimer().IsActive();
}

} // namespace

// Entries with a gain of zero are listed too; leaving them out is up to the caller.
std::vector<Purchase> BalanceChoice::Candidates(Core::World::WorldState& world) const {
    std::vector<Purchase> result;
    auto& business = world.Business();
    auto& prisonState = business.Prison();
    Prison prison;
    prison.ProfitPerPrisoner = prisonState.Config().ProfitPerPrisoner;
    prison.Share = prisonState.Config().SatisfactionShareProfit;
    prison.Places = prisonState.PlaceCounter().Value();
    prison.Prestige = business.Prestige().Value();
    for (auto& need : prisonState.PrisonerNeeds()) {
        prison.Points[need.NeedType()] = need.TotalPoints().Value();
        prison.PerPlace[need.NeedType()] = need.PointsPerPrisoner();
    }
    Utilities utilities{&business.Energy(), &business.Water()};

    // Which rooms are cells, and of which block.
    std::map<int, const Core::World::Prisonable::PrisonBlockState*> cellBlock;
    for (auto& sector : prisonState) {
        for (auto& block : sector) {
            // 0 to -1 is an empty range. Both ends of a parsed range belong to the block, hence
            // the <= in the loop.
            int first = 0, last = -1;
            if (Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last)) {
                for (int id = first; id <= last; ++id) {
                    cellBlock[id] = &block;
                }
            }
        }
    }
    // A cell counts as two places here, and the blocks and sectors below use the same two per
    // cell, so the three kinds of purchase stay comparable.
    const double cellGain = prison.GainOfPlaces(2);

    // These hold the best gain per money held back, not a gain; the last pass multiplies them by a
    // bundle price.
    double heldByEnergy = 0, heldByWater = 0;
    auto unitGain = [&](RoomState& room, ImprovedState& unit, bool isPlace, bool isImprovement, int from,
                        bool roomOpen) {
        const ImprovedConfig& c = unit.Config();
        const int to = from + 1;
        // Money per service is counted just for rooms whose content yields service profit, with
        // the unpaid room left out.
        const bool paid = room.Id() != Core::ServiceRoomHandler::UnpaidRoomId &&
                          room.Content().ProfitType() == ImprovedBonusType::ServiceProfit;
        const double capacity = room.Service().Flow().Value();
        const auto seen = _serviceRates.find(room.Id());
        double rate = seen != _serviceRates.end() ? seen->second : 0.0;
        // The seen rate counts once it exceeds a third of the capacity. With a capacity of 30, a
        // seen rate of 4 is lifted to 10, while a seen rate of 14 stays.
        rate = std::max(rate, capacity * LeastUse);
        double gain = 0;
        const int prestige = isImprovement ? 0 : 1;
        if (isPlace) {
            // A place earns by serving faster: going from a time of 20 to 15 raises the flow from
            // 3 to 4, and a third of that extra service is counted as paid.
            const double more = FlowAt(c, to) - FlowAt(c, from);
            // In a closed room the pay is 0, because the opening bundle adds the income of the
            // first services as an entry of its own and would otherwise count it twice.
            const double pay = roomOpen ? room.Content().Profit().Value() : 0.0;
            gain = prison.GainOf(ImprovedBonusType::Null, 0, prestige) + (paid ? pay * more * LeastUse : 0.0);
        } else {
            // A content piece adds need points and, in a paid room, raises the pay of each
            // service: 2 more per service at a rate of 10 adds 20 per hour.
            const double more = BonusAt(c, to) - BonusAt(c, from);
            gain = prison.GainOf(c.BonusType, more, prestige) + (paid ? rate * more : 0.0);
        }
        return gain;
    };

    for (RoomState& room : business.Rooms()) {
        const auto& config = room.Config();
        const auto cell = cellBlock.find(room.Id());
        const bool isCell = cell != cellBlock.end();
        if (!room.IsOpen()) {
            if (IsBuilding(room) || prison.Prestige < config.RequiredPrestige) {
                continue;
            }
            if (config.RequiredRoomId != Core::World::Rooms::Data::RoomConfig::NoRequiredRoom) {
                RoomState* required = business.Rooms().GetItem(config.RequiredRoomId);
                // A required room that the collection doesn't find doesn't hold the opening back;
                // one that is found must be open.
                if (required != nullptr && !required->IsOpen()) {
                    continue;
                }
            }
            Purchase p;
            p.Kind = PurchaseKind::Room;
            p.Id = room.Id();
            p.Object = "room:" + std::to_string(room.Id());
            p.Price = config.OpenPrice;
            p.Bundle = config.OpenPrice;
            if (isCell) {
                // A cell of a closed block can't be bought by itself. Its price and places are
                // counted in the block's bundle further down.
                if (!cell->second->IsOpen()) {
                    continue;
                }
                p.Gain = cellGain;
            } else {
                // The room with the first level of the units that pay best for their price, as many as
                // make the whole bundle pay best.
                std::vector<std::pair<double, double>> units; // gain, price
                auto add = [&](ImprovedState& unit, bool isPlace) {
                    const int level = unit.CurrentLevel();
                    if (level < unit.MaximumLevel()) {
                        units.emplace_back(unitGain(room, unit, isPlace, false, level, false),
                                           unit.Upgradable().UpgradePrice().Value());
                    }
                };
                for (auto& place : room.Service()) {
                    add(place, true);
                }
                for (auto& item : room.Content()) {
                    add(item, false);
                }
                // A paid room's first services, at a third of its first place's capacity.
                if (room.Content().ProfitType() == ImprovedBonusType::ServiceProfit &&
                    room.Id() != Core::ServiceRoomHandler::UnpaidRoomId) {
                    double pay = 0, flow = 0, placePrice = 0;
                    for (auto& item : room.Content()) {
                        // The pay of one service is the sum over the content, with unbought pieces
                        // taken at level 1.
                        pay += BonusAt(item.Config(), std::max(1, item.CurrentLevel()));
                    }
                    for (auto& place : room.Service()) {
                        // Picks the place with the highest flow at level 1; on a tie the earlier
                        // one stays. With no place the flow stays 0, and so does this entry's
                        // gain.
                        if (FlowAt(place.Config(), 1) > flow) {
                            flow = FlowAt(place.Config(), 1);
                            placePrice =
                                place.CurrentLevel() > 0 ? 0.0 : place.Upgradable().UpgradePrice().Value();
                        }
                    }
                    units.emplace_back(pay * flow * LeastUse, placePrice);
                }
                // Orders by gain / (price + 1), multiplied out; the 1 keeps free units from a zero
                // denominator. Gain 4 at price 19 comes before gain 10 at price 99, since 10 * 20
                // = 200 is less than 4 * 100 = 400.
                std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
                    return a.first * (b.second + 1) > b.first * (a.second + 1);
                });
                // Units join as long as they raise the gain per money of the whole bundle. With an
                // opening price of 100 and units of gain 10, 5 and 1 at prices 50, 50 and 100, the
                // ratio goes 0.067, then 0.075, and the third would lower it to 0.053, so it stays
                // out.
                double gain = 0, bundle = config.OpenPrice;
                for (const auto& [g, price] : units) {
                    if (g <= 0) {
                        break;
                    }
                    const bool better =
                        gain <= 0 || (gain + g) / (bundle + price) > gain / std::max(bundle, 1.0);
                    if (!better) {
                        break;
                    }
                    gain += g;
                    bundle += price;
                }
                p.Gain = gain;
                // At least 1, so that Ratio divides instead of taking its branch for free
                // purchases.
                p.Bundle = std::max(bundle, 1.0);
            }
            result.push_back(p);
            continue;
        }
        // An open room: the next level of each unit, as the room window lists them.
        int item = 0;
        auto offer = [&](ImprovedState& unit, bool isPlace, bool isImprovement) {
            // The card number is taken before any early return, so a unit that is left out still
            // uses up its number and the later ones keep theirs.
            const int card = item++;
            const int level = unit.CurrentLevel();
            if (level >= unit.MaximumLevel()) {
                return;
            }
            const ImprovedConfig& c = unit.Config();
            Purchase p;
            p.Kind = PurchaseKind::Unit;
            p.Id = room.Id();
            p.Item = card;
            p.Object = "room:" + std::to_string(room.Id());
            p.Price = unit.Upgradable().UpgradePrice().Value();
            p.Bundle = p.Price;
            if (isImprovement) {
                const double more = BonusAt(c, level + 1) - BonusAt(c, level);
                const auto seen = _serviceRates.find(room.Id());
                const double rate = std::max(seen != _serviceRates.end() ? seen->second : 0.0,
                                             room.Service().Flow().Value() * LeastUse);
                p.Gain = room.Content().ProfitType() == ImprovedBonusType::ServiceProfit ? rate * more : 0.0;
            } else {
                p.Gain = unitGain(room, unit, isPlace, false, level, true);
            }
            if (isCell && isImprovement) {
                return; // a cell's own level is its purchase
            }
            // Only the demand beyond the present level has to fit, as the present level is already
            // in use.
            const int energy = EnergyAt(c, level + 1) - EnergyAt(c, level);
            const int water = WaterAt(c, level + 1) - WaterAt(c, level);
            // Content of an energy or water room isn't tested against the utility it supplies;
            // otherwise a shortage would remove the very units that can end it. Its places are
            // tested like those of other rooms.
            const bool makesEnergy = room.Content().ProfitType() == ImprovedBonusType::Energy && !isPlace;
            const bool makesWater = room.Content().ProfitType() == ImprovedBonusType::Water && !isPlace;
            if (!utilities.Fits(makesEnergy ? 0 : energy, makesWater ? 0 : water)) {
                // Each utility is tested alone to see which one is short. If both are, the ratio
                // is noted for both.
                if (!utilities.Fits(makesEnergy ? 0 : energy, 0)) {
                    heldByEnergy = std::max(heldByEnergy, p.Ratio());
                }
                if (!utilities.Fits(0, makesWater ? 0 : water)) {
                    heldByWater = std::max(heldByWater, p.Ratio());
                }
                return;
            }
            result.push_back(p);
        };
        // This order fixes the card numbers: the improvement is 0, then the places, then the
        // content.
        offer(room.Improvement(), false, true);
        for (auto& place : room.Service()) {
            offer(place, true, false);
        }
        for (auto& content : room.Content()) {
            offer(content, false, false);
        }
    }

    // Blocks of open sectors and sectors, each valued with its first cell.
    for (auto& sector : prisonState) {
        const bool sectorBuilding = sector.OpenTimer().IsActive();
        // Infinity marks that no block still to be bought has been found in this sector.
        double firstCell = std::numeric_limits<double>::infinity();
        double firstBlock = std::numeric_limits<double>::infinity();
        int firstCells = 0;
        for (auto& block : sector) {
            int first = 0, last = -1;
            Core::World::Prisonable::Data::TryParseCellIds(block.Config().CellIds, first, last);
            // The block's cells, all of them: a block is bought for its places.
            double cellPrice = 0;
            int cellCount = 0;
            for (int id = first; id <= last; ++id) {
                // Cells already open, or not found, add neither price nor places.
                if (RoomState* cellRoom = business.Rooms().GetItem(id);
                    cellRoom != nullptr && !cellRoom->IsOpen()) {
                    cellPrice += cellRoom->Config().OpenPrice;
                    ++cellCount;
                }
            }
            if (block.IsOpen() || block.OpenTimer().IsActive()) {
                continue;
            }
            // Noted before the checks of sector and prestige, because a closed sector is valued
            // with this block even though the block can't be bought yet.
            if (firstBlock == std::numeric_limits<double>::infinity()) {
                firstBlock = block.Config().OpenPrice;
                firstCell = cellPrice;
                firstCells = cellCount;
            }
            if (!sector.IsOpen() || prison.Prestige < block.Config().RequiredPrestige) {
                continue;
            }
            Purchase p;
            p.Kind = PurchaseKind::Block;
            p.Id = block.Id();
            p.Object = "block:" + std::to_string(block.Id());
            p.Price = block.Config().OpenPrice;
            // A block at 500 with three closed cells at 100 each has a bundle of 800 and the gain
            // of six places.
            p.Bundle = p.Price + cellPrice;
            p.Gain = prison.GainOfPlaces(2 * cellCount);
            result.push_back(p);
        }
        // A sector with no block left to buy isn't offered, so the infinities never reach the
        // bundle price.
        if (!sector.IsOpen() && !sectorBuilding && prison.Prestige >= sector.Config().RequiredPrestige &&
            firstBlock != std::numeric_limits<double>::infinity()) {
            Purchase p;
            p.Kind = PurchaseKind::Sector;
            p.Id = sector.Id();
            p.Object = "sector:" + std::to_string(sector.Id());
            p.Price = sector.Config().OpenPrice;
            p.Bundle = p.Price + firstBlock + firstCell;
            p.Gain = prison.GainOfPlaces(2 * firstCells);
            result.push_back(p);
        }
    }

    // Generators and pumps carry what their shortage holds back.
    for (Purchase& p : result) {
        // Item 0 is the room's own improvement, which doesn't take over the held ratio.
        if (p.Kind != PurchaseKind::Unit || p.Item == 0) {
            continue;
        }
        RoomState* room = business.Rooms().GetItem(p.Id);
        const auto type = room->Content().ProfitType();
        const double held = type == ImprovedBonusType::Energy  ? heldByEnergy
                            : type == ImprovedBonusType::Water ? heldByWater
                                                               : 0.0;
        if (held > 0) {
            // Multiplying by the bundle lifts this unit's Ratio to at least the held one: 0.05
            // held back and a bundle of 400 give a gain of 20, and 20 / 400 is 0.05 again.
            p.Gain = std::max(p.Gain, held * p.Bundle);
        }
    }
    return result;
}

} // namespace Game::App::Automation
