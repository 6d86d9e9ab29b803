// Room content on the scenario hall: capacity from the bought pieces, the standard content's visits
// and release, the wait content that never repeats its last piece, and the decor that follows the
// level and the selection.

#include "movement/Interactable/Inspection/InspectionPlace.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "prison_world/Decor/DecorPiece.h"
#include "prison_world/Decor/DecorPieceAppearance.h"
#include "prison_world/Decor/DecorPieceCloseContent.h"
#include "prison_world/Rooms/Content/RoomContentBuilder.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"
#include "prison_world/Rooms/Content/StandartRoomContent.h"
#include "prison_world/Rooms/Content/WaitRoomContent.h"
#include "support/ScenarioContent.h"
#include "support/ScenarioHarness.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Game::Visitors::Common::Visitor;
namespace Content = Game::GameWorld::Rooms::Content;

// The hall's pieces: 1, 2, 3 hold one visitor each, the couch (4) two.
struct Hall {
    // Builds the fixture level with the wanted kind of content, binds it to the piece states and
    // records every use and every release. Tests change the pieces through the state and read the
    // effect on the content.
    explicit Hall(std::vector<Scenario::PieceSpec> pieces,
                  Game::Level::ContentKind kind = Game::Level::ContentKind::Standart)
        : Pieces(std::move(pieces)) {
        Game::Level::LevelLayout layout = Scenario::FixtureLayout();
        // The kind must be set before the level is built, as the content is later built from the
        // level's copy of this layout.
        layout.Rooms[0].ContentType = kind;
        Game::Level::LevelRoot& level = World.BuildLevel(layout);
        // Points into the layout held by the level, since the local one is gone when the
        // constructor returns.
        Room = &World.Level->Layout().Rooms[0];
        Content = &Content::BuildRoomContent(*level.FindRoom(1), *Room, *level.Places(1));
        Content->Init(*Pieces.State);
        for (Content::RoomContentEntitie* piece : Content->Pieces()) {
            // The piece exposes only a general place; the cast reaches the inspection place, whose
            // points report the visitors they take.
            auto* place =
                dynamic_cast<Game::Interactable::Inspection::InspectionPlace*>(piece->InteractionPlace());
            // Copied into each callback by value, because the callbacks run long after this loop
            // has ended.
            const int id = piece->Id();
            for (auto* point : place->Points()) { // a use begins when its point takes the visitor
                _uses.emplace_back(
                    point->VisitorTakenAway().Subscribe([this, id](Visitor& v) { Used[&v].push_back(id); }));
            }
        }
        _left = Content->VisitorLeft().Subscribe([this](Visitor& v) { Left.push_back(&v); });
    }
    Scenario::ContentFixture Pieces; // the game state outlives the scene
    Scenario::Harness World;
    const Game::Level::RoomLayout* Room = nullptr;
    Content::RoomContent* Content = nullptr;
    // Piece ids in the order each visitor used them, with repeats kept, so a test can check both
    // the number and the sequence of uses.
    std::map<Visitor*, std::vector<int>> Used;
    std::vector<Visitor*> Left;

private:
    // The connections come after the map and the list that their callbacks write to, so they are
    // destroyed before them.
    std::vector<Vorn::ScopedConnection> _uses;
    Vorn::ScopedConnection _left;
};

TEST(StandartRoomContent, CapacityIsTheBoughtPiecesPlaceCountsAndBuyingOpensAPiece) {
    // The second number is the bought level. Piece 2 at level 0 adds no places, and piece 3 at
    // level 2 adds one just as at level 1: the level does not multiply places.
    Hall hall({{1, 1}, {2, 0}, {3, 2}, {4, 1}});
    EXPECT_EQ(hall.Content->PlaceCount(), 4); // 1 + 1 + 2 (the couch)
    std::vector<int> counts;
    Vorn::ScopedConnection c =
        hall.Content->PlaceCountValueChanged().Subscribe([&](int n) { counts.push_back(n); });
    Content::RoomContentEntitie* two = nullptr;
    for (auto* piece : hall.Content->Pieces()) {
        if (piece->Id() == 2) {
            two = piece;
        }
    }
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->InteractionPlace()->IsOpen());
    // Buying changes only the state; the content hears of it, opens the piece and its place, and
    // reports the new total once, 4 + 1 = 5.
    hall.Pieces.Piece(2).Upgradable().Upgrade();
    EXPECT_TRUE(two->IsOpen());
    EXPECT_TRUE(two->InteractionPlace()->IsOpen());
    EXPECT_EQ(counts, std::vector<int>{5});
    EXPECT_EQ(hall.Content->GetFreePlacesCount(), 5);

    // Five inside: not free, even though the couch has an idle point.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(hall.Content->TryAddVisitor(hall.World.MakeVisitor({12, 0, 2}))) << i;
    }
    EXPECT_EQ(hall.Pieces.State->VisitorCount, 5);
    EXPECT_FALSE(hall.Content->IsFree());
    // The refused visitor is a sixth one. Refusal goes by the number inside against the capacity
    // of 5, not by whether some point is idle.
    EXPECT_FALSE(hall.Content->TryAddVisitor(hall.World.MakeVisitor({12, 0, 2})));
}

TEST(StandartRoomContent, EachVisitorUsesOneToThreeFreePiecesThenLeaves) {
    Hall hall({{1, 1, 2.0}, {2, 1, 2.0}, {3, 1, 2.0}, {4, 1, 2.0}});
    std::vector<Visitor*> visitors;
    for (int i = 0; i < 3; ++i) {
        visitors.push_back(&hall.World.MakeVisitor({12.0f + static_cast<float>(i), 0, 2}));
        ASSERT_TRUE(hall.Content->TryAddVisitor(*visitors.back()));
    }
    // The result is negative if the limit is reached first, so a visitor who never leaves fails
    // the test here instead of hanging it.
    ASSERT_GE(hall.World.RunUntil([&] { return hall.Left.size() == 3; }, 60 * 90), 0);
    std::set<int> targets;
    for (Visitor* v : visitors) {
        const std::vector<int>& used = hall.Used[v];
        // The number of uses must match the visitor's own target exactly, so neither an early
        // release nor an extra visit passes.
        EXPECT_EQ(static_cast<int>(used.size()), v->Info().RoomContentPoints.Target());
        EXPECT_GE(used.size(), 1u);
        EXPECT_LE(used.size(), 3u);
        targets.insert(v->Info().RoomContentPoints.Target());
    }
    EXPECT_EQ(hall.Content->VisitorCount(), 0);
    EXPECT_EQ(hall.Pieces.State->VisitorCount, 0);
    // Taken out mid-use: counted out, the piece free again, no release reported.
    Visitor& late = hall.World.MakeVisitor({12, 0, 2});
    ASSERT_TRUE(hall.Content->TryAddVisitor(late));
    // Gives the visitor time to get under way, so that it is taken out in the middle of its visit.
    hall.World.RunSeconds(1);
    Visitor* taken = nullptr;
    // The first three have left, so the late visitor is the only one that can be returned.
    ASSERT_TRUE(hall.Content->TryGetVisitor(taken));
    EXPECT_EQ(taken, &late);
    EXPECT_EQ(hall.Content->VisitorCount(), 0);
    // Waits on in case a pending use would still report the removed visitor; the list must stay at
    // the three who left by themselves.
    hall.World.RunSeconds(10);
    EXPECT_EQ(hall.Left.size(), 3u);
}

TEST(StandartRoomContent, ThePieceJustLeftMayBeDrawnAgain) {
    // Only the couch is bought: a visitor who must use three pieces keeps coming back to it.
    Hall hall({{1, 0}, {2, 0}, {3, 0}, {4, 1, 1.0}});
    Visitor& v = hall.World.MakeVisitor({12, 0, 2});
    ASSERT_TRUE(hall.Content->TryAddVisitor(v));
    // Done once the visitor is inside, so that it needs exactly three uses instead of somewhere
    // from one to three.
    v.Info().RoomContentPoints.SetCountVisitsTarget(3, 0);
    ASSERT_GE(hall.World.RunUntil([&] { return hall.Left.size() == 1; }, 60 * 60), 0);
    // With one open piece the only possible sequence is 4, 4, 4. Excluding the last piece, as the
    // wait content does, would leave this visitor nowhere to go.
    EXPECT_EQ(hall.Used[&v], (std::vector<int>{4, 4, 4}));
}

TEST(WaitRoomContent, NeverReleasesAndNeverSendsAVisitorToThePieceItUsedLast) {
    // Only two pieces are bought. Since a visitor may not return to its last one, its uses can
    // only alternate, 1, 2, 1 or 2, 1, 2, and the two visitors have to trade places.
    Hall hall({{1, 1, 1.0}, {2, 1, 1.0}, {3, 0}, {4, 0}}, Game::Level::ContentKind::Wait);
    EXPECT_TRUE(hall.Content->IsFree());
    std::vector<Visitor*> visitors;
    for (int i = 0; i < 2; ++i) {
        visitors.push_back(&hall.World.MakeVisitor({12.0f + static_cast<float>(i), 0, 2}));
        ASSERT_TRUE(hall.Content->TryAddVisitor(*visitors.back()));
    }
    hall.World.RunSeconds(120);
    EXPECT_TRUE(hall.Left.empty());
    EXPECT_EQ(hall.Content->VisitorCount(), 2);
    for (Visitor* v : visitors) {
        const std::vector<int>& used = hall.Used[v];
        // At least three uses give the loop below two pairs to compare; with a single use it would
        // check nothing.
        EXPECT_GE(used.size(), 3u);
        for (std::size_t i = 1; i < used.size(); ++i) {
            EXPECT_NE(used[i], used[i - 1]) << "use " << i;
        }
    }
    Visitor* taken = nullptr;
    // Wait content reports no releases of its own, so a visitor goes out only when a caller takes
    // it, which lowers the count from 2 to 1.
    ASSERT_TRUE(hall.Content->TryGetVisitor(taken));
    EXPECT_EQ(hall.Content->VisitorCount(), 1);
}

// Decor
struct LevelLog final : Game::Decor::DecorPiece {
    // Draws nothing and only appends each call, so the last entry is the look shown at the moment.
    void SetLevel(bool isSelect, int level) override { Shown.emplace_back(isSelect, level); }
    std::vector<std::pair<bool, int>> Shown;
};

// While selected, the appearance shows the bought level plus one, flagged true. Otherwise it shows
// the bought level, flagged false, or hides the look at level 0. The outline is the opposite of
// the look at every step.
TEST(DecorPieceAppearance, PreviewsTheNextLevelWhileSelectedAndShowsTheBoughtLevelOtherwise) {
    Scenario::ContentFixture pieces({{1, 0}});
    Scenario::Harness world;
    Vorn::Event<> selected, deselected;
    Engine::GameObject& piece = world.Runtime.CreateObject("piece");
    Engine::GameObject& look = world.Runtime.CreateObject("look", &piece);
    Engine::GameObject& outline = world.Runtime.CreateObject("outline", &piece);
    auto& log = look.AddComponent<LevelLog>();
    auto& appearance = piece.AddComponent<Game::Decor::DecorPieceAppearance>();
    appearance.SetContent(&look);
    appearance.SetDecorPieces({&log});
    appearance.SetSelector(&selected, &deselected, &pieces.Piece(1));
    auto& close = piece.AddComponent<Game::Decor::DecorPieceCloseContent>();
    // The outline follows the appearance and is never told about selection directly.
    close.Setup(&appearance, &outline);
    world.Step();
    EXPECT_FALSE(look.ActiveSelf());
    EXPECT_TRUE(outline.ActiveSelf());

    selected.Invoke(); // not bought: a preview of level 1
    EXPECT_TRUE(look.ActiveSelf());
    EXPECT_FALSE(outline.ActiveSelf());
    EXPECT_EQ(log.Shown.back(), std::make_pair(true, 1));
    deselected.Invoke();
    // Nothing was bought during the preview, so the level is still 0 and the look is hidden again.
    EXPECT_FALSE(look.ActiveSelf());
    EXPECT_TRUE(outline.ActiveSelf());

    selected.Invoke();
    pieces.Piece(1).Upgradable().Upgrade(); // bought while selected: the next upgrade's look
    // Two purchases bring the level to 2, and with the piece still selected the preview moves on
    // by itself to 3.
    pieces.Piece(1).Upgradable().Upgrade();
    EXPECT_EQ(log.Shown.back(), std::make_pair(true, 3));
    pieces.Piece(1).Upgradable().Upgrade(); // 2 -> 3 shows level 4
    EXPECT_EQ(log.Shown.back(), std::make_pair(true, 4));
    deselected.Invoke();
    // Level 3 is bought, so this time deselecting keeps the look visible and only steps back from
    // the preview of 4 to 3.
    EXPECT_TRUE(look.ActiveSelf());
    EXPECT_FALSE(outline.ActiveSelf());
    EXPECT_EQ(log.Shown.back(), std::make_pair(false, 3));
}

} // namespace
