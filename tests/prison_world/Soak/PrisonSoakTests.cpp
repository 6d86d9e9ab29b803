// One game day of the shipped prison with every cell bought (a planted save), run headless with random
// purchases: after every game hour nobody is held by two places, every count agrees with the prisoners
// carrying its ids, the admission counts what it holds, the recycled records stay bounded, and money
// only falls by a purchase. scripts/soak runs seven days of the same by hand.

#include "engine/random/Random.h"
#include "movement/Interactable/Gathering/VisitorAppointmentGroup.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/VisitorMoveToPoint.h"
#include "prison_world/ShippedPrisonSupport.h"
#include "prison_world/WorldChecks.h"

#include <map>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace ShippedPrison;

// The game days to run: one in the suite, more when IW_SOAK_DAYS asks (scripts/soak).
int SoakDays() {
    const char* days = std::getenv("IW_SOAK_DAYS");
    const int n = days != nullptr ? std::atoi(days) : 1;
    return n > 0 ? n : 1;
}

// A walk that never arrives is a prisoner stuck. In the shipped layout a trip from the far cells to the
// rooms in the west is up to about 150 metres at 1.5 metres a second, and a task change sends a prisoner
// on without arriving, so two trips in a row may pass without a stop: three minutes bound every honest
// walk and catch every stuck one.
constexpr double MaxWalkSeconds = 180;

// Buys one random upgrade the money allows: a service place or a piece of furniture of a random room.
bool BuyRandomUpgrade(Scene& scene) {
    auto& rooms = scene.State->Business().Rooms();
    std::vector<Game::Improved::ImprovedState*> units;
    for (auto& room : rooms) {
        for (auto& place : room.Service()) {
            units.push_back(&place);
        }
        for (auto& piece : room.Content()) {
            units.push_back(&piece);
        }
    }
    if (units.empty()) {
        return false;
    }
    auto* unit =
        units[static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(units.size())))];
    if (unit->CurrentLevel() >= unit->MaximumLevel()) {
        return false;
    }
    const double price = unit->Upgradable().UpgradePrice().Value();
    if (!scene.State->Currency().Money().TrySpend(price)) {
        return false;
    }
    unit->Upgradable().Upgrade();
    return true;
}

TEST(PrisonSoak, ADayOfTheFullPrisonKeepsEveryVisitorInOnePlaceAndEveryCountRight) {
    Scene scene({6, 0, {20, 20, 20}, 0, true, true});
    scene.RunClock();
    auto& money = scene.State->Currency().Money();
    money.Add(1e6); // enough for the random purchases
    const int hours = 24 * SoakDays();
    int lastHour = scene.Clock().Hour();
    // Per prisoner: since when it has walked without arriving anywhere (real seconds).
    std::map<Game::Visitors::Common::Visitor*, double> walkingSince;
    std::map<Game::Visitors::Common::Visitor*, Vorn::ScopedConnection> arrivals;
    double longestWalk = 0;
    std::string longestWalker;
    for (int h = 0; h < hours; ++h) {
        double before = money.Value();
        double spent = 0;
        // One game hour: 60 real seconds by day, 15 at night.
        const int frames = static_cast<int>((scene.Clock().Hour() < 6 ? 15.0 : 60.0) / Scenario::Frame);
        for (int f = 0; f < frames; ++f) {
            if (f % 600 == 0) {
                const double m = money.Value();
                if (BuyRandomUpgrade(scene)) {
                    spent += m - money.Value();
                }
            }
            if (f % 60 == 0) {
                const double now = Scenario::Harness::Now();
                // The guards walk their loop for ever; a prisoner's walk ends somewhere.
                for (auto* v : scene.World.Runtime.FindObjectsOfType<Prisoner>()) {
                    if (!arrivals.contains(v)) {
                        arrivals[v] = v->Movement().Stopped().Subscribe(
                            [&walkingSince](Game::Visitors::Common::Visitor& who) {
                                walkingSince.erase(&who);
                            });
                    }
                    if (!v->Movement().IsMoving()) {
                        walkingSince.erase(v);
                    } else if (auto [it, added] = walkingSince.try_emplace(v, now); !added) {
                        if (now - it->second > longestWalk) {
                            longestWalk = now - it->second;
                            longestWalker = v->Name();
                        }
                    }
                }
            }
            scene.World.Step();
        }
        ASSERT_NE(scene.Clock().Hour(), lastHour) << "the clock stood still";
        lastHour = scene.Clock().Hour();
        const std::string at = " at hour " + std::to_string(lastHour);
        ASSERT_EQ(WorldChecks::HeldTwice(scene.World.Runtime), "") << at;
        ASSERT_EQ(WorldChecks::CountsDisagree(*scene.Prison), "") << at;
        ASSERT_EQ(scene.Admission->VisitorCount(),
                  WorldChecks::HeldUnder(scene.World.Runtime, *scene.Level->FindRoom(101)))
            << at;
        ASSERT_EQ(scene.State->Business().Prison().AdmissionVisitorCount().Value(),
                  scene.Admission->VisitorCount())
            << at;
        ASSERT_GE(money.Value() + spent + 1e-6, before) << at;
        ASSERT_LE(Game::Interactable::Wait::WaitArea::RecordsMade(), 1000u) << at;
        ASSERT_LE(Game::Interactable::Gathering::VisitorAppointmentGroup::RecordsMade(), 1000u) << at;
        ASSERT_LE(Game::Ways::VisitorMoveToPointGroup::RecordsMade(), 1000u) << at;
        ASSERT_LE(longestWalk, MaxWalkSeconds) << longestWalker << at;
    }
    EXPECT_GT(scene.Prisoners().size(), 60u); // the vans brought more
}

} // namespace
