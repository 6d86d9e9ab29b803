// The prison's look beyond plain shapes: the day and night light, the green arrow over a room that
// can be bought, the selected room's outline, and people walking a little apart.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"
#include "world_view/DayNightLight.h"
#include "world_view/IRoomOffers.h"
#include "world_view/LevelViews.h"
#include "world_view/StateRoomOffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using Game::WorldView::DayNightLight;

TEST(DayNightLight, FollowsTheClockThroughTheDay) {
    struct Case {
        double Hours;
        const char* Expect; // day, night, warm (dusk or dawn)
    };
    // Hours outside 0 to 24 wrap round, so 36 is read as 12 and -22 as 2. NaN has no place on the
    // clock and must give plain daylight.
    for (const Case c : {Case{12, "day"}, Case{8.5, "day"}, Case{2, "night"}, Case{23, "night"},
                         Case{19.5, "warm"}, Case{6.5, "warm"}, Case{24 + 12, "day"}, Case{-22, "night"},
                         Case{std::numeric_limits<double>::quiet_NaN(), "day"}}) {
        const Engine::Color light = DayNightLight::TintAt(c.Hours);
        const std::string expect = c.Expect;
        if (expect == "day") {
            EXPECT_EQ(light, Engine::Color::Rgba(255, 255, 255)) << c.Hours;
        } else if (expect == "night") {
            EXPECT_LT(light.r, light.b) << c.Hours; // blue, and dim enough to tell
            EXPECT_LT(light.r, 0.7f) << c.Hours;
        } else {
            // Warm means more red than blue, and the limit on blue keeps a nearly white light from
            // passing as dusk or dawn.
            EXPECT_GT(light.r, light.b) << c.Hours;
            EXPECT_LT(light.b, 0.9f) << c.Hours;
        }
    }
    // No jumps: a game minute never changes the light by much.
    for (double h = 0; h < 24; h += 1.0 / 60) {
        // Neighbouring minutes are compared by the summed change of all three channels. The last
        // pair reaches 24, so the seam at midnight must be as smooth as the rest of the day.
        const Engine::Color a = DayNightLight::TintAt(h);
        const Engine::Color b = DayNightLight::TintAt(h + 1.0 / 60);
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.02f) << h;
    }
}

// Stands in for the game state: the test edits Offered directly, and the view finds out only when
// it next asks CanBuyNow, since nothing notifies it.
class FakeOffers final : public Game::WorldView::IRoomOffers {
public:
    bool CanBuyNow(int roomId) const override { return Offered.contains(roomId); }
    std::set<int> Offered;
};

TEST(RoomView, ShowsTheArrowOverASiteOnOfferAndTheOutlineWhenSelected) {
    Engine::Runtime runtime;
    FakeOffers offers;
    Engine::GameObject& object = runtime.CreateObject("Room 7");
    Engine::GameObject& finished = runtime.CreateObject("Finished", &object);
    Engine::GameObject& site = runtime.CreateObject("Site", &object);
    Engine::GameObject& arrow = runtime.CreateObject("Arrow", &object);
    Engine::GameObject& outline = runtime.CreateObject("Outline", &object);
    auto& view = object.AddComponent<Game::WorldView::RoomView>();
    view.SetParts(&finished, &site);
    view.SetMarks(&arrow, &outline);
    view.SetOffers(&offers);
    view.SetRoomId(7);
    view.SetBuilt(false);
    // Frames have a fixed length of 1/60 s, so 30 of them are half a second, long enough for the
    // view to ask about its offer again.
    const auto frames = [&runtime](int n) {
        for (int i = 0; i < n; ++i) {
            runtime.StepFrame(1.0 / 60);
        }
    };
    frames(2);
    EXPECT_FALSE(arrow.ActiveSelf());
    EXPECT_FALSE(outline.ActiveSelf());

    offers.Offered.insert(7);
    frames(30); // the offer is looked at a few times a second
    EXPECT_TRUE(arrow.ActiveSelf());
    // Room 7 stays in Offered, so the arrow can only go out because the room is built.
    view.SetBuilt(true); // bought and built: nothing more to offer
    frames(30);
    EXPECT_FALSE(arrow.ActiveSelf());

    // No frame is stepped around these calls: the outline has to follow the selection at once,
    // unlike the arrow.
    view.SetSelected(true);
    EXPECT_TRUE(outline.ActiveSelf());
    view.SetSelected(false);
    EXPECT_FALSE(outline.ActiveSelf());
}

TEST(StateRoomOffers, OffersARoomTheMoneyCoversUntilItIsBought) {
    using namespace Game::Core::World;
    FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    WorldState world(Data::WorldStateData{}, std::make_shared<const ContentPack>(ContentPack::Load(source)));
    // The runtime is declared after the world and so is destroyed first, which keeps the world
    // alive for as long as the offers component points to it.
    Engine::Runtime runtime;
    auto& offers = runtime.CreateObject("Offers").AddComponent<Game::WorldView::StateRoomOffers>();
    offers.SetWorld(&world);
    Rooms::RoomState* room = world.Business().Rooms().GetItem(201);
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->IsOpen());
    const int required = room->Config().RequiredRoomId;
    // Room 201 may depend on another room being open. That one is opened first, so that only money
    // and prestige decide the checks below; a value of 0 or less means no such room.
    if (required > 0) {
        Rooms::RoomState* before = world.Business().Rooms().GetItem(required);
        ASSERT_NE(before, nullptr);
        if (!before->IsOpen()) {
            before->Improvement().Upgradable().Upgrade();
        }
    }
    auto& money = world.Currency().Money();
    money.Set(0);
    EXPECT_FALSE(offers.CanBuyNow(201));
    money.Set(room->Config().OpenPrice + 1);
    // The price is now covered, but whether a new game has enough prestige depends on the shipped
    // content. The expected answer is therefore worked out from the same configuration instead of
    // being fixed to true.
    EXPECT_EQ(offers.CanBuyNow(201), world.Business().Prestige().Value() >= room->Config().RequiredPrestige);
    // Upgrading from level 0 opens the room, and an open room is no longer for sale whatever the
    // balance.
    room->Improvement().Upgradable().Upgrade();
    EXPECT_FALSE(offers.CanBuyNow(201));
    EXPECT_FALSE(offers.CanBuyNow(999)); // no such room
}

TEST(FigureView, PeopleWalkingTheSameWayKeepApartWithoutTouchingTheGamesRandomStream) {
    Engine::Random::SeedAll(11);
    // The first number after seeding is noted and the stream is then rewound with the same seed.
    // If a figure took even one number from the game's stream, the draw at the end would no longer
    // match.
    const std::uint64_t untouched = Engine::Random::Game().NextUInt64();
    Engine::Random::SeedAll(11);

    Engine::Runtime runtime;
    std::vector<Engine::GameObject*> models;
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& root = runtime.CreateObject("Prisoner");
        Engine::GameObject& model = runtime.CreateObject("Model", &root);
        auto& animator = model.AddComponent<Engine::Animator>();
        // The view shifts the model inside its parent, so the root, which marks where the person
        // really stands, is left alone and the local position shows the shift by itself.
        model.AddComponent<Game::WorldView::FigureView>().SetParts(&animator, {}, {});
        animator.SetBool(Engine::Animator::WalkId(), true);
        models.push_back(&model);
        animators.push_back(&animator);
    }
    // Two seconds of frames give the figures time to move out to their sides before they are
    // measured.
    for (int i = 0; i < 120; ++i) {
        runtime.StepFrame(1.0 / 60);
    }
    std::set<int> sides; // centimetres
    for (Engine::GameObject* model : models) {
        const Engine::Vector3 local = model->LocalPosition();
        EXPECT_LE(std::abs(local.x), 0.5f);
        EXPECT_EQ(local.z, 0.0f); // sideways only, never ahead or behind
        // Rounding to whole centimetres makes tiny differences count as the same side: 0.123 and
        // 0.118 both become 12. At least four of the six figures must differ, which leaves room
        // for a chance match.
        sides.insert(static_cast<int>(std::lround(local.x * 100)));
    }
    EXPECT_GT(sides.size(), 3u);
    // Standing still, each settles back onto its point.
    for (Engine::Animator* animator : animators) {
        animator->SetBool(Engine::Animator::WalkId(), false);
    }
    for (int i = 0; i < 120; ++i) {
        runtime.StepFrame(1.0 / 60);
    }
    for (Engine::GameObject* model : models) {
        // The way back gets two seconds as well, and must end within a centimetre of the centre.
        EXPECT_NEAR(model->LocalPosition().x, 0.0f, 0.01f);
    }
    EXPECT_EQ(Engine::Random::Game().NextUInt64(), untouched);
}

} // namespace
