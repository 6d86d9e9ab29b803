// A new player, played through the in-process script runner: the game headless on the shipped
// content, the tutorial followed from the UI dump alone (tap or click what the hand points at, tap
// the dialog while it talks), as a bot outside the game would.
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "startup/Core/GameInfo.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Parts/ContentType.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Windows/Window.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Shared/WorldTime.h"

#include "support/ScriptedGameHarness.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Game::App::Automation;

// The game as `--headless --script` runs it, in this process.
class NewPlayerBase : public Scenario::ScriptedGameHarness {
protected:
    NewPlayerBase()
        : ScriptedGameHarness(
              Engine::DateTime::FromParts(2026, 5, 4, 12, 0, 0, 0, Engine::DateTimeKind::Utc)) {}
    void SetUp() override {
        OpenDataFolder("iw-tutorial", true);
        Engine::Random::SeedAll(11);
        Game::Tutorial::TutorialBeginner::SetSkipped(false);
        LaunchApp();
    }

    // One look at the dump and one move, as a bot outside the game makes it; false once the tutorial
    // is over.
    bool Step(std::vector<std::string>& seen) {
        const nlohmann::json ui = nlohmann::json::parse(Game::UI::UiDumpJson());
        const nlohmann::json& tutorial = ui["tutorial"];
        if (!tutorial.value("active", false)) {
            return false;
        }
        const std::string part = tutorial.value("part", std::string());
        const std::string target = tutorial.value("target", std::string());
        if (!part.empty() && (seen.empty() || seen.back() != part)) {
            seen.push_back(part);
        }
        if (!target.empty() && target.find(':') != std::string::npos) {
            EXPECT_TRUE(Run("tap " + target).Ok) << target;
        } else if (!target.empty()) {
            if (Run("wait-until " + target + " 3").Ok) {
                EXPECT_TRUE(Run("click " + target).Ok) << target;
            }
        } else if (tutorial.value("dialog", false)) {
            if (Run("wait-until Tutorial/dialog 2").Ok) {
                EXPECT_TRUE(Run("click Tutorial/dialog").Ok);
            }
        }
        Run("wait 0.1");
        return true;
    }

    // The end of the tutorial: the dining hall built, its cash register bought, the clock running.
    void ExpectFinished() {
        auto* world = Game::Core::World::WorldState::Instance();
        ASSERT_NE(world, nullptr);
        auto* room = world->Business().Rooms().GetItem(102);
        EXPECT_TRUE(room->IsOpen());
        Game::Improved::ImprovedState* reg =
            Game::Tutorial::FindContentTarget(room, Game::Tutorial::ContentType::RoomContent, 1);
        ASSERT_NE(reg, nullptr);
        EXPECT_TRUE(reg->IsOpen());
        EXPECT_TRUE(world->WorldTime().IsActive());
        EXPECT_TRUE(Game::Core::GameInfo::Instance()->TutorialInfo()->IsTutorialCompleted());
    }
};

using NewPlayer = NewPlayerBase;

TEST_F(NewPlayer, FollowsTheHandToARunningPrisonWithItsFirstRoomAndPrisoners) {
    ASSERT_TRUE(Run("wait-until hud/money 20").Ok);
    auto* world = Game::Core::World::WorldState::Instance();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->WorldTime().IsActive()); // the clock waits for the tutorial
    const auto startFrames = runner->Frames();
    std::vector<std::string> seen;
    int moves = 0;
    while (Step(seen) && ++moves < 400) {
        if (seen.size() < 3) {
            EXPECT_FALSE(world->WorldTime().IsActive());
        }
    }
    ASSERT_LT(moves, 400) << "the tutorial did not end; last part " << (seen.empty() ? "" : seen.back());
    const double gameSeconds = double(runner->Frames() - startFrames) / 60.0;
    std::printf("The new player finished the tutorial in %.1f s of play (%d moves)\n", gameSeconds, moves);
    EXPECT_LT(gameSeconds, 180.0);

    // The whole tour: the site, the build and its reward, the room window, the unit, the arrival.
    for (const char* part : {"BigDialogPart", "TapObjectPart", "ClickButtonPart", "SelectRoomContentPart",
                             "BuyRoomContentPart"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), part), seen.end()) << part;
    }
    Run("wait 2");
    EXPECT_TRUE(world->WorldTime().IsActive());
    EXPECT_TRUE(world->Business().Rooms().GetItem(102)->IsOpen());
    auto& prison = world->Business().Prison();
    EXPECT_EQ(prison.AdmissionVisitorCount().Value() + prison.VisitorCount().Value(), 4);
    EXPECT_TRUE(Game::Core::GameInfo::Instance()->TutorialInfo()->IsTutorialCompleted());
    const nlohmann::json ui = nlohmann::json::parse(Game::UI::UiDumpJson());
    EXPECT_EQ(ui["tutorial"], nlohmann::json({{"active", false}}));
}

// The buttons the tutorial hides must not show in the frames between the game scene coming in (its
// HUD drawn over the loading screen's fade) and the tutorial's start: they flashed up and vanished.
TEST_F(NewPlayer, TheButtonsTheTutorialHidesNeverShowBeforeItStarts) {
    int hudFrames = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        ASSERT_TRUE(Run("wait 0.0166667").Ok);
        const nlohmann::json ui = nlohmann::json::parse(Game::UI::UiDumpJson());
        if (!ui["tutorial"].value("part", std::string()).empty()) {
            break;
        }
        bool hudDrawn = false;
        for (const nlohmann::json& widget : ui["widgets"]) {
            const std::string id = widget.value("id", std::string());
            hudDrawn = hudDrawn || id == "hud/money";
            if (id == "hud/missions" || id == "hud/prisoners" || id == "sidebar/settings" ||
                id == "hud/doubleprofit" || id == "hud/moneybonus") {
                EXPECT_FALSE(widget.value("visible", true)) << id << " shows in frame " << frame;
            }
        }
        hudFrames += hudDrawn ? 1 : 0;
    }
    EXPECT_GT(hudFrames, 0); // the HUD was drawn before the tutorial started
    EXPECT_TRUE(Game::Tutorial::TutorialBeginner::Current()->IsStarted());
}

// The Back key pressed at one moment after every opening of the tutorial's windows: each frame of
// the opening animation (about 12 frames), then a few moments later. A press while the dining hall's
// opening window came in closed it before the tutorial pinned it, and the tutorial then waited for
// ever for a room window that could no longer come.
class NewPlayerPressingBack : public NewPlayerBase, public ::testing::WithParamInterface<int> {};

TEST_P(NewPlayerPressingBack, StillFinishesTheTutorial) {
    const int offset = GetParam(); // frames after the frame a window started opening in
    ASSERT_TRUE(Run("wait-until hud/money 20").Ok);
    std::vector<std::int64_t> pressAt;
    std::vector<Vorn::ScopedConnection> openings;
    for (const char* id : {"RoomOpeningWindow", "RoomWindow"}) {
        Game::UI::Windows::Window* window = Game::Tutorial::TutorialTargets::FindWindow(id);
        ASSERT_NE(window, nullptr) << id;
        openings.emplace_back(window->Opening().Subscribe([&](Game::UI::Windows::Window&) {
            pressAt.push_back(runner->Frames() + 1 + offset); // Frames(): the frames already run
        }));
    }
    int presses = 0;
    runner->SetBeforeFrame([&](std::int64_t frame, std::vector<Engine::PlatformEvent>& events) {
        if (std::find(pressAt.begin(), pressAt.end(), frame) != pressAt.end()) {
            events.push_back(
                Engine::PlatformEvent::KeyEvent(Engine::PlatformEventType::KeyDown, Engine::Key::Escape));
            events.push_back(
                Engine::PlatformEvent::KeyEvent(Engine::PlatformEventType::KeyUp, Engine::Key::Escape));
            ++presses;
        }
    });
    std::vector<std::string> seen;
    int moves = 0;
    while (Step(seen) && ++moves < 600) {
    }
    runner->SetBeforeFrame({});
    ASSERT_LT(moves, 600) << "the tutorial did not end; last part " << (seen.empty() ? "" : seen.back());
    EXPECT_GE(presses, 2); // at least the opening window and the room window were pressed at
    Run("wait 2");
    ExpectFinished();
}

// The dialog covered half the room window's title and its Upgrade button at 1280x720: at every size
// it leaves the window's title, its buttons and what the hand points at clear.
class NewPlayerAtASize : public NewPlayerBase, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        screenWidth = GetParam().first;
        screenHeight = GetParam().second;
        NewPlayerBase::SetUp();
    }
};

TEST_P(NewPlayerAtASize, TheDialogLeavesTheRoomWindowsTitleAndButtonsClear) {
    ASSERT_TRUE(Run("wait-until hud/money 20").Ok);
    auto* roomWindow = Game::Tutorial::TutorialTargets::FindWindow("RoomWindow");
    ASSERT_NE(roomWindow, nullptr);
    std::vector<std::string> seen;
    int checked = 0;
    for (int moves = 0; moves < 400 && Step(seen); ++moves) {
        const nlohmann::json ui = nlohmann::json::parse(Game::UI::UiDumpJson()); // built for now
        if (roomWindow->State() != Game::UI::Windows::StateWindow::Open ||
            !ui["tutorial"].value("dialog", false)) {
            continue;
        }
        // Where the dialog settles, once it has flown in (it is placed from what the interface last
        // drew).
        ASSERT_TRUE(Run("wait 0.5").Ok);
        const nlohmann::json now = nlohmann::json::parse(Game::UI::UiDumpJson());
        Game::UI::WidgetRecord dialog;
        if (!now["tutorial"].value("dialog", false) ||
            !Game::UI::UiRecorder::Find("Tutorial/dialog", dialog) || !dialog.Visible) {
            continue;
        }
        const std::string target = now["tutorial"].value("target", std::string());
        for (const std::string& id : {std::string("RoomWindow/title"), std::string("RoomWindow/upgrade"),
                                      std::string("RoomWindow/close"), target}) {
            Game::UI::WidgetRecord other;
            if (id.empty() || id.find(':') != std::string::npos || !Game::UI::UiRecorder::Find(id, other)) {
                continue;
            }
            const auto& a = dialog.Rect;
            const auto& b = other.Rect;
            const bool overlap = a.X < b.X + b.W && b.X < a.X + a.W && a.Y < b.Y + b.H && b.Y < a.Y + a.H;
            EXPECT_FALSE(overlap) << "the dialog covers " << id << " (part " << seen.back() << ") at " << a.Y
                                  << "+" << a.H << " vs " << b.Y << "+" << b.H << " "
                                  << now["tutorial"].dump();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(AtTheCommonSizes, NewPlayerAtASize,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{1024, 768}));

// Every frame of the opening animation, then half a second, a second and a half and three seconds on.
INSTANTIATE_TEST_SUITE_P(AtEachFrameOfTheOpeningAndBetween, NewPlayerPressingBack,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 90, 180));

} // namespace
