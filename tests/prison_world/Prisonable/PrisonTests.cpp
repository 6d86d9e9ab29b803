// The prison on a hand-built block of cells 301-305: first-fit placement with the busy chain, a cell
// bought in a full block, prisoners rebuilt from the saved counts, task changes and release.

#include "prison_world/PrisonTestSupport.h"
#include "prison_world/Prisonable/PrisonReport.h"
#include "prison_world/Prisonable/PrisonersRelease.h"
#include "world_state/Schedule/ScheduleState.h"
#include "world_state/Shared/WorldTime.h"

#include <gtest/gtest.h>

namespace {

using namespace PrisonTests;

// With 303 to 305 closed, only 301 and 302 take prisoners, two each. The test fills those four
// places, sees a fifth prisoner refused, then opens 303 and places the refused one there.
TEST(Prison, PlacesFirstFitFiresTheBusyChainAndPlacesAgainWhenACellOpens) {
    PrisonScene scene({303, 304, 305});
    std::vector<std::string> events;
    auto& c302 = *scene.Cell(302).Cell;
    // The four connections are declared after the scene and the event list, so they are destroyed
    // before the objects their handlers refer to.
    Vorn::ScopedConnection a =
        c302.BusyChanged().Subscribe([&](bool b) { events.push_back("cell " + std::to_string(b)); });
    Vorn::ScopedConnection b = scene.PrisonCells->BusyChanged().Subscribe(
        [&](bool x) { events.push_back("cells " + std::to_string(x)); });
    Vorn::ScopedConnection c =
        scene.Block->BusyChanged().Subscribe([&](bool x) { events.push_back("block " + std::to_string(x)); });
    Vorn::ScopedConnection d = scene.Sector->BusyChanged().Subscribe(
        [&](bool x) { events.push_back("sector " + std::to_string(x)); });

    std::vector<int> cells;
    for (int i = 0; i < 4; ++i) {
        Prisoner& p = scene.NewPrisoner();
        ASSERT_TRUE(scene.Prison->TryAddPrisoner(p)) << i;
        // The ids are read only after the add, because placing the prisoner is what gives it its
        // cell, sector and block.
        cells.push_back(p.CellId);
        EXPECT_EQ(p.SectorId, 1);
        EXPECT_EQ(p.BlockId, 1);
    }
    // First fit fills 301 completely before it touches 302, so the fourth prisoner takes the last
    // open place and makes every level busy at once.
    EXPECT_EQ(cells, (std::vector<int>{301, 301, 302, 302}));
    // Each level hears its part first, so the test, subscribed last, notes the outer levels first.
    EXPECT_EQ(events, (std::vector<std::string>{"sector 1", "block 1", "cells 1", "cell 1"}));
    EXPECT_EQ(scene.State->Business().Prison().VisitorCount().Value(), 4);
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 0);
    Prisoner& fifth = scene.NewPrisoner();
    // Closed cells give no places, so the add fails although 303 to 305 are empty.
    EXPECT_FALSE(scene.Prison->TryAddPrisoner(fifth));
    // The walk in ends in the cell room whatever the task.
    EXPECT_EQ(scene.Cell(301).Content->Held.size(), 2u);

    events.clear();
    scene.OpenRoom(303);
    // Cell 302 is still full and sends nothing; only the levels above it gain room. The two new
    // places are those of 303.
    EXPECT_EQ(events, (std::vector<std::string>{"sector 0", "block 0", "cells 0"}));
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 2);
    ASSERT_TRUE(scene.Prison->TryAddPrisoner(fifth));
    Prisoner& sixth = scene.NewPrisoner();
    ASSERT_TRUE(scene.Prison->TryAddPrisoner(sixth));
    EXPECT_EQ(fifth.CellId, 303);
    EXPECT_EQ(sixth.CellId, 303);
    EXPECT_EQ(scene.Sector->VisitorCount(), 6);
}

TEST(Prison, CellsAreOfferedForPurchaseOneAtATimeInIdOrder) {
    PrisonScene scene({303, 304, 305});
    EXPECT_EQ(scene.PrisonCells->NextClosedCell(), scene.Cell(303).Cell);
    scene.OpenRoom(303);
    EXPECT_EQ(scene.PrisonCells->NextClosedCell(), scene.Cell(304).Cell);
    scene.OpenRoom(304);
    scene.OpenRoom(305);
    // With every cell open there is nothing left to offer, and the answer is null rather than the
    // last cell.
    EXPECT_EQ(scene.PrisonCells->NextClosedCell(), nullptr);
}

TEST(Prison, RebuildsTheSavedPrisonersForTheTaskAndDropsThoseThatDoNotFit) {
    // Six saved prisoners, four places (301, 302): four rebuilt, the sector keeps four.
    PrisonScene scene({303, 304, 305}, 6);
    scene.Prison
        ->LoadPrisoners(); // the first task of the fixture schedule at 12:00 is Walk: no yard, so the cell
    EXPECT_EQ(scene.Sector->VisitorCount(), 4);
    // The saved count itself drops from 6 to 4, so the state does not go on claiming prisoners
    // that were never rebuilt.
    EXPECT_EQ(scene.State->Business().Prison().GetItem(1)->VisitorCount(), 4);
    EXPECT_EQ(scene.Block->Prisoners().size(), 4u);
    EXPECT_EQ(scene.Cell(301).Content->Held.size() + scene.Cell(302).Content->Held.size(), 4u);
    for (Prisoner* p : scene.Block->Prisoners()) {
        EXPECT_FALSE(p->IsBusy);
    }
}

TEST(Prison, SleepThenRestThenSleepPutsBothCellmatesBackInBed) {
    PrisonScene scene({303, 304, 305}, 2);
    scene.Prison->LoadPrisoners();
    auto& cell = *scene.Cell(301).Cell;
    auto beds = cell.SleepPlace()->Points();
    // Counts the occupied beds afresh on each call, so the same lambda serves after every task
    // change.
    auto inBed = [&] {
        int n = 0;
        for (auto* bed : beds) {
            n += bed->CurrentVisitor() != nullptr ? 1 : 0;
        }
        return n;
    };
    // Sleep comes twice because the second round succeeds only if the rest in between really gave
    // the beds up.
    for (TaskType task : {TaskType::Sleep, TaskType::RestInCell, TaskType::Sleep}) {
        // Stopping comes before starting, so the places of the old task are released before the
        // new one looks for its own.
        scene.Sector->StopPrisoners();
        scene.Sector->StartTask(task);
        const bool sleeping = task == TaskType::Sleep;
        EXPECT_EQ(inBed(), sleeping ? 2 : 0);
        // The two cellmates are either in bed or held by the cell's content, never both: 2 and 0
        // asleep, 0 and 2 at rest.
        EXPECT_EQ(scene.Cell(301).Content->Held.size(), sleeping ? 0u : 2u);
    }
}

TEST(Prison, AReleasedPrisonerLeavesItsBlockAndFreesItsCellPlace) {
    PrisonScene scene({303, 304, 305}, 4);
    scene.Prison->LoadPrisoners();
    ASSERT_EQ(scene.Sector->VisitorCount(), 4);
    scene.Prison->PrisonersRelease(1);
    EXPECT_EQ(scene.Sector->VisitorCount(), 3);
    EXPECT_EQ(scene.State->Business().Prison().VisitorCount().Value(), 3);
    EXPECT_EQ(scene.Block->Prisoners().size(), 3u);
    // The sum is checked because the test does not fix which of the two cells loses its prisoner.
    EXPECT_EQ(scene.Cell(301).Cell->VisitorCount() + scene.Cell(302).Cell->VisitorCount(), 3);
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 1);
    // Every count equals the live prisoners carrying the id.
    for (int id : {301, 302}) {
        int carrying = 0;
        for (Prisoner* p : scene.Block->Prisoners()) {
            carrying += p->CellId == id ? 1 : 0;
        }
        EXPECT_EQ(scene.Cell(id).Cell->VisitorCount(), carrying) << id;
    }
    // The report from outside tells the same.
    const auto report = Game::GameWorld::Prisonable::DescribePrison(scene.World.Runtime);
    EXPECT_EQ(report["Sectors"][0]["Prisoners"], 3);
    // Places in the report is the number taken, not the capacity: the two open cells have four
    // places and together report 3.
    EXPECT_EQ(report["Sectors"][0]["Blocks"][0]["Cells"][0]["Places"].get<int>() +
                  report["Sectors"][0]["Blocks"][0]["Cells"][1]["Places"].get<int>(),
              3);
    Prisoner& next = scene.NewPrisoner();
    EXPECT_TRUE(scene.Prison->TryAddPrisoner(next));
    // The release freed exactly one place and the previous add used it, so another prisoner is
    // refused.
    EXPECT_FALSE(scene.Prison->TryAddPrisoner(scene.NewPrisoner()));
}

} // namespace

namespace {

TEST(PrisonersRelease, ReleasesOnlyInsideTheWindowAndAtLeastTheIntervalApart) {
    // The fixture's window is 10:00 to 18:00, one prisoner every 60 minutes.
    PrisonTests::PrisonScene scene({303, 304, 305}, 4, 0, 9);
    scene.Prison->LoadPrisoners();
    auto& release = scene.World.Runtime.CreateObject("Release")
                        .AddComponent<Game::GameWorld::Prisonable::PrisonersRelease>();
    auto& business = scene.State->Business();
    // Setup hands over the prison, its state, the clock and the release settings before Init is
    // called.
    release.Setup(scene.Prison, &business.Prison(), &scene.State->WorldTime(),
                  &business.Schedule().Config().PrisonersRelease);
    release.Init();
    struct Step {
        int Hour, Minute, Prisoners;
    };
    // The opening minute counts: 10:00 releases one, 4 to 3. At 10:59 only 59 minutes have passed,
    // so the next goes at 11:00. At 18:00 the interval is long over, yet the count stays 2, so the
    // closing minute lies outside the window.
    for (Step s : {Step{9, 59, 4}, Step{10, 0, 3}, Step{10, 30, 3}, Step{10, 59, 3}, Step{11, 0, 2},
                   Step{18, 0, 2}, Step{18, 30, 2}}) {
        scene.State->WorldTime().SetValue(Engine::DateTime::FromParts(2024, 3, 1, s.Hour, s.Minute));
        // The test never asks for a release itself; moving the clock is what drives it.
        scene.State->WorldTime().SetTime();
        EXPECT_EQ(scene.Sector->VisitorCount(), s.Prisoners) << s.Hour << ":" << s.Minute;
    }
    EXPECT_EQ(release.LastReleaseTime(), 0); // outside the window it starts over
}

} // namespace
