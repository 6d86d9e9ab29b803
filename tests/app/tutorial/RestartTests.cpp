// The tutorial across restarts of the game (the same data folder, the save written at quit) and the
// first arrival's owner, on the game headless with the shipped content.
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PreloadScene.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "prison_world/World.h"
#include "startup/Core/GameInfo.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Parts/PrisonersArrivalPart.h"
#include "tutorial/Parts/TutorialArrival.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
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

class TutorialRestarts : public Scenario::ScriptedGameHarness {
protected:
    TutorialRestarts()
        : ScriptedGameHarness(
              Engine::DateTime::FromParts(2026, 5, 4, 12, 0, 0, 0, Engine::DateTimeKind::Utc)) {}
    void SetUp() override {
        OpenDataFolder("iw-restart", true);
        Engine::Random::SeedAll(5);
        Game::Tutorial::TutorialBeginner::SetSkipped(false);
    }

    // A start of the game on the data folder, up to its first screen.
    void Start() {
        Game::UI::UiRecorder::Clear();
        LaunchApp();
        ASSERT_TRUE(Run("wait-until hud/money 20").Ok);
        ASSERT_TRUE(Run("wait 0.5").Ok); // the scene's start-up steps have run
    }

    nlohmann::json Tutorial() const { return nlohmann::json::parse(Game::UI::UiDumpJson())["tutorial"]; }

    // Follows the hand until the tutorial ends or `stop` holds; the targets it was shown, in order.
    std::vector<std::string> Follow(const std::function<bool(const nlohmann::json&)>& stop = {}) {
        std::vector<std::string> targets;
        for (int moves = 0; moves < 400; ++moves) {
            const nlohmann::json tutorial = Tutorial();
            if (!tutorial.value("active", false) || (stop && stop(tutorial))) {
                return targets;
            }
            const std::string target = tutorial.value("target", std::string());
            if (!target.empty() && (targets.empty() || targets.back() != target)) {
                targets.push_back(target);
            }
            if (target.find(':') != std::string::npos) {
                Run("tap " + target);
            } else if (!target.empty()) {
                if (Run("wait-until " + target + " 3").Ok) {
                    Run("click " + target);
                }
            } else if (tutorial.value("dialog", false) && Run("wait-until Tutorial/dialog 2").Ok) {
                Run("click Tutorial/dialog");
            }
            Run("wait 0.1");
        }
        ADD_FAILURE() << "the tutorial did not end";
        return targets;
    }
    static Game::Core::World::WorldState& World() { return *Game::Core::World::WorldState::Instance(); }
};

TEST_F(TutorialRestarts, AQuitRightAfterTheBuyResumesPastItAndACompletedTutorialOnlyStartsTheClock) {
    Start();
    // Build the dining hall, then quit while the tutorial points at the reward that shortens it.
    Follow([](const nlohmann::json& t) {
        return t.value("target", std::string()) == "RoomOpeningWindow/reward";
    });
    ASSERT_EQ(Tutorial().value("target", std::string()), "RoomOpeningWindow/reward");
    EXPECT_FALSE(World().WorldTime().IsActive());
    StopGame(); // the player quits: the game writes its save as it closes

    Start();
    EXPECT_TRUE(Tutorial().value("active", false));
    EXPECT_FALSE(World().WorldTime().IsActive());
    const std::vector<std::string> targets = Follow();
    // The buy was not asked for again: the tutorial resumed at the room being built.
    EXPECT_EQ(std::find(targets.begin(), targets.end(), "RoomOpeningWindow/buy"), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), "RoomWindow/upgrade"), targets.end());
    EXPECT_TRUE(World().WorldTime().IsActive());
    EXPECT_TRUE(World().Business().Rooms().GetItem(102)->IsOpen());
    EXPECT_TRUE(Game::Core::GameInfo::Instance()->TutorialInfo()->IsTutorialCompleted());
    StopGame();

    // Done before: no part runs, the clock starts at once, the HUD's buttons are back.
    Start();
    EXPECT_FALSE(Tutorial().value("active", true));
    EXPECT_TRUE(World().WorldTime().IsActive());
    EXPECT_TRUE(Run("expect hud/missions visible true").Ok);
    EXPECT_TRUE(Run("expect Tutorial/dialog visible false").Ok);
}

TEST_F(TutorialRestarts, TheFirstArrivalBringsAllFourPrisonersWhenItsPartIsGoneAtOnce) {
    Game::Tutorial::TutorialBeginner::SetSkipped(true);
    Start();
    ASSERT_TRUE(World().WorldTime().IsActive());
    World().WorldTime().Stop(); // no van comes while the four walk in
    auto& prison = World().Business().Prison();
    const int before = prison.AdmissionVisitorCount().Value() + prison.VisitorCount().Value();
    auto& arrival = runtime->CreateObject("Arrival owner").AddComponent<Game::Tutorial::TutorialArrival>();
    Engine::GameObject& partObject = runtime->CreateObject("Arrival part");
    auto& part = partObject.AddComponent<Game::Tutorial::PrisonersArrivalPart>();
    part.SetArrival(&arrival);
    Game::Tutorial::TutorialContext context{&World(), nullptr};
    part.Init(context);
    ASSERT_FALSE(part.IsTargetMissing());
    part.Run();
    runtime->Destroy(partObject); // the part (and with it a tutorial that ended) goes at once
    Run("wait 2");
    EXPECT_EQ(arrival.Brought(), 4);
    EXPECT_EQ(prison.AdmissionVisitorCount().Value() + prison.VisitorCount().Value(), before + 4);
}

// The camera's zoom and place reset at every start: they are kept with the settings.
TEST_F(TutorialRestarts, TheCameraStartsWhereThePlayerLeftIt) {
    Game::Tutorial::TutorialBeginner::SetSkipped(true);
    Start();
    ASSERT_TRUE(Run("wheel 3 640 360").Ok);
    ASSERT_TRUE(Run("drag 600 400 500 330 0.3").Ok);
    Run("wait 0.5");
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 left = camera->GetGameObject().Position();
    const float size = camera->OrthographicSize();
    StopGame();

    Start();
    camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 at = camera->GetGameObject().Position();
    EXPECT_NEAR(camera->OrthographicSize(), size, 1e-3);
    EXPECT_NEAR(at.x, left.x, 1e-3);
    EXPECT_NEAR(at.z, left.z, 1e-3);
}

} // namespace
