// Scripted play: the script reader's checks, the runner in file and step mode against a small
// interface, and one whole game run headless that opens and closes a window by taps and clicks.
#include "app/App.h"
#include "app/AppOptions.h"
#include "app/automation/ScriptCommand.h"
#include "app/automation/ScriptRunner.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/time/Clock.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdlib.h>

namespace {

using namespace Game::App::Automation;

struct BadLine {
    const char* Name; // the case's name in the test list (ctest -R BadScripts.*/UnknownCommand)
    const char* Script;
    const char* Error; // the start of the message
};

class BadScripts : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScripts, AreRefusedNamingTheLine) {
    const ParsedScript script = ParseScript(GetParam().Script);
    EXPECT_TRUE(script.Commands.empty());
    EXPECT_EQ(script.Error.rfind(GetParam().Error, 0), 0u) << script.Error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScripts,
    ::testing::Values(BadLine{"UnknownCommand", "wait 1\njump 3", "2: unknown command 'jump'"},
                      BadLine{"WaitWithoutArgument", "wait", "1: wait takes 1 argument(s), not 0"},
                      BadLine{"WaitForAWord", "# fine\n\nwait soon", "3: 'soon' is not a number"},
                      BadLine{"NegativeWait", "wait -1", "1: '-1' must not be negative"},
                      BadLine{"NoSceneObjectId", "tap kitchen", "1: 'kitchen' is no scene object id"},
                      BadLine{"UnknownServiceRoom", "tap service:201",
                              "1: 'service:201' is no scene object id"},
                      BadLine{"ManagerByWord", "tap manager:one", "1: 'manager:one' is no scene object id"},
                      BadLine{"UnknownKey", "key Enter", "1: 'Enter' is no key name"},
                      BadLine{"ExpectUnknownCheck", "expect hud/money colour red",
                              "1: expect checks text, visible or enabled"},
                      BadLine{"VisibleNeitherTrueNorFalse", "expect a/b visible maybe",
                              "1: expect visible wants true or false"},
                      BadLine{"UnclosedQuote", "click \"a b", "1: a quoted argument is not closed"},
                      BadLine{"WheelWithTwoArguments", "wheel 1 20", "1: wheel takes N, or N X Y"},
                      BadLine{"WaitNotANumber", "wait nan", "1: 'nan' is not a number"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.Name); });

TEST(ScriptLines, QuotesKeepSpacesAndKeysGoBySdlNames) {
    const ParsedScript script = ParseScript("expect RoomWindow/title text \"Dining hall\"\nkey F1\nkey "
                                            "Return\nquit\ntap service:201/2\ntap manager:1");
    ASSERT_TRUE(script.Error.empty()) << script.Error;
    ASSERT_EQ(script.Commands.size(), 6u);
    EXPECT_EQ(script.Commands[0].Args[2], "Dining hall");
    EXPECT_EQ(script.Commands[3].Line, 4);
    EXPECT_EQ(KeyFromName("F1"), Engine::Key::F1);
    EXPECT_EQ(KeyFromName("Return"), Engine::Key::Enter);
    EXPECT_EQ(KeyFromName("Escape"), Engine::Key::Escape);
}

// Records the app pause calls.
class PauseRecorder final : public Engine::Behaviour {
public:
    std::vector<bool> Calls;

protected:
    void OnApplicationPause(bool paused) override { Calls.push_back(paused); }
};

// A headless app with one framed window open, as a script sees it.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::SetCurrent(&clock);
        Game::UI::UiRecorder::Clear();
        Game::UI::UiRecorder::SetEnabled(true);
        Engine::AppConfig config;
        config.Headless = true;
        app = std::make_unique<Engine::Application>(runtime, config,
                                                    std::make_unique<Engine::HeadlessPlatform>(1280, 720));
        ASSERT_TRUE(app->Start());
        Engine::Runtime::BuildScope scope(runtime);
        Game::UI::GameWindows::WindowFrame frame;
        window = &Game::UI::GameWindows::AddFramedWindow<Game::UI::Windows::Window>(
            runtime, "TestWindow", Game::UI::Style::Icon::Room, 500, 300, frame);
        frame.Title->SetText("Тест İşık");
        pauses = &runtime.CreateObject("Pauses").AddComponent<PauseRecorder>();
        runner = std::make_unique<ScriptRunner>(*app, clock);
    }
    void TearDown() override {
        runner.reset();
        app.reset();
        Game::UI::UiRecorder::SetEnabled(false);
        Game::UI::UiRecorder::Clear();
        Engine::Clock::SetCurrent(nullptr);
    }
    int Run(const std::string& text, std::string& errors) {
        const ParsedScript script = ParseScript(text);
        EXPECT_TRUE(script.Error.empty()) << script.Error;
        std::ostringstream out;
        const int code = runner->RunFile(script.Commands, "test.script", out);
        errors = out.str();
        return code;
    }

    Engine::FakeClock clock;
    Engine::Runtime runtime;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<ScriptRunner> runner;
    Game::UI::Windows::Window* window = nullptr;
    PauseRecorder* pauses = nullptr;
};

TEST_F(Runner, OpensAndClosesAWindowByClicksAndChecksWhatItShows) {
    window->Open();
    std::string errors;
    EXPECT_EQ(Run("wait-until TestWindow/close 2\n"
                  "expect TestWindow/title text \"Тест İşık\"\n"
                  "expect TestWindow/close enabled true\n"
                  "click TestWindow/close\n"
                  "wait 0.3\n"
                  "expect TestWindow/close visible false\n",
                  errors),
              0)
        << errors;
    EXPECT_EQ(window->State(), Game::Selectable::StateWindow::Close);
}

TEST_F(Runner, FailuresEndTheRunWithCode3NamingTheLine) {
    window->Open();
    std::string errors;
    EXPECT_EQ(Run("wait 0.3\nexpect TestWindow/title text Other\nwait 1", errors), 3);
    EXPECT_EQ(errors.rfind("test.script:2: TestWindow/title shows \"Тест İşık\"", 0), 0u) << errors;
    EXPECT_EQ(Run("click TestWindow/nothing", errors), 3);
    EXPECT_NE(errors.find("test.script:1: no widget TestWindow/nothing"), std::string::npos) << errors;
    EXPECT_EQ(Run("tap room:101", errors), 3); // no such scene object here
    EXPECT_EQ(Run("wait-until TestWindow/missing 0.2", errors), 3);
}

TEST_F(Runner, ClicksDuringTheOpeningAnimationAreRefusedAsDisabled) {
    window->Open();
    std::string errors;
    EXPECT_EQ(Run("wait 0.05\nclick TestWindow/close", errors), 3);
    EXPECT_NE(errors.find("is disabled"), std::string::npos) << errors;
}

// What wait-until and expect call usable is what a click reaches: a window over the other keeps it
// unusable until the upper one is gone (not only faded nearly out), and a click the game does not
// take fails the run instead of passing.
TEST_F(Runner, AWindowClosingOverAnotherKeepsItUnusableUntilItIsGone) {
    Game::UI::GameWindows::WindowFrame frame;
    Game::UI::Windows::Window* upper = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        upper = &Game::UI::GameWindows::AddFramedWindow<Game::UI::Windows::Window>(
            runtime, "UpperWindow", Game::UI::Style::Icon::Room, 300, 200, frame);
        upper->SetOrder(210);
    }
    window->Open();
    std::string errors;
    ASSERT_EQ(Run("wait-until TestWindow/close 2", errors), 0) << errors;
    upper->Open();
    ASSERT_EQ(Run("wait-until UpperWindow/close 2\n"
                  "expect TestWindow/close enabled false\n"
                  "click UpperWindow/close\n"
                  "wait-until TestWindow/close 2\n",
                  errors),
              0)
        << errors;
    // Usable again only once the upper window has finished closing, and the click then closes it.
    EXPECT_EQ(upper->State(), Game::Selectable::StateWindow::Close);
    EXPECT_EQ(Run("click TestWindow/close\nwait 0.3", errors), 0) << errors;
    EXPECT_EQ(window->State(), Game::Selectable::StateWindow::Close);
}

TEST_F(Runner, AClickThatNothingTakesFailsTheRun) {
    window->Open();
    std::string errors;
    // The title is drawn, visible and enabled, but it is text: nothing takes a click on it.
    EXPECT_EQ(Run("wait 0.3\nexpect TestWindow/title enabled true\nclick TestWindow/title\nwait 1", errors),
              3);
    EXPECT_NE(errors.find("test.script:3: the click on TestWindow/title was not taken"), std::string::npos)
        << errors;
    EXPECT_EQ(window->State(), Game::Selectable::StateWindow::Open);
}

// A tap on a scene object that a window or a modal overlay covers would be swallowed by the
// interface: it fails the run naming the line and what covers it, and answers an error in step mode.
TEST_F(Runner, ATapUnderAWindowOrItsOverlayFailsSayingWhatCoversIt) {
    {
        Engine::Runtime::BuildScope scope(runtime);
        runtime.CreateObject("Camera").AddComponent<Engine::Camera>(); // 72 pixels per unit
        auto add = [&](const char* id, float x) {
            Engine::GameObject& object = runtime.CreateObject(id);
            object.SetPosition({x, 0, 0});
            object.AddComponent<Game::TapOnField::Tappable>().Setup(id, Game::TapOnField::TappableKind::Room,
                                                                    nullptr);
        };
        add("room:1", 0);  // the screen's centre, under the window's panel
        add("room:2", -7); // far left, under the overlay only
    }
    std::string errors;
    ASSERT_EQ(Run("tap room:1\ntap room:2", errors), 0) << errors;
    window->Open();
    struct Case {
        const char* Script;
        const char* Error;
    };
    for (const Case& c :
         {Case{"wait 0.3\ntap room:1", "test.script:2: room:1 is covered by TestWindow"},
          Case{"tap room:2", "test.script:1: room:2 is covered by the overlay of TestWindow"}}) {
        EXPECT_EQ(Run(c.Script, errors), 3) << c.Script;
        EXPECT_EQ(errors.rfind(c.Error, 0), 0u) << errors;
    }
    std::istringstream in("tap room:2\n");
    std::ostringstream out;
    runner->RunSteps(in, out);
    EXPECT_EQ(out.str(), "{\"ok\":false,\"error\":\"room:2 is covered by the overlay of TestWindow\"}\n");
    window->Close();
    EXPECT_EQ(Run("wait 0.3\ntap room:1\ntap room:2", errors), 0) << errors;
}

// wait-until waits until a click would work: a widget drawn off screen (a side button still sliding
// in) is not there yet.
TEST_F(Runner, WaitUntilWaitsForAWidgetOffScreenToComeOnScreen) {
    window->Open();
    Game::UI::Widgets::Button* close = nullptr;
    for (auto* button : runtime.FindObjectsOfType<Game::UI::Widgets::Button>(true)) {
        close = button->WidgetId() == "close" ? button : close;
    }
    ASSERT_NE(close, nullptr);
    const Game::UI::UiRect home = close->Rect();
    close->SetRect(home.X + 4000, home.Y, home.W, home.H);
    std::string errors;
    EXPECT_EQ(Run("wait-until TestWindow/close 1", errors), 3);
    EXPECT_NE(errors.find("on screen within"), std::string::npos) << errors;
    close->SetRect(home);
    EXPECT_EQ(Run("wait-until TestWindow/close 1\nclick TestWindow/close", errors), 0) << errors;
}

// At the largest interface size a big window still fits on the screen, and its close button works.
// A button that its own press turns off, as an upgrade held until the money runs out does: a hold
// on it was taken, a click on it was not (its release does nothing).
TEST_F(Runner, AHoldIsTakenWhenItsPressIsEvenIfTheButtonTurnsOffWhileHeld) {
    Game::UI::Widgets::Button* button = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject("Spend", &window->GetGameObject());
        button = &object.AddComponent<Game::UI::Widgets::Button>();
        button->SetAnchor(0.5f, 0.5f);
        button->SetRect(0, 0, 160, 56);
        button->SetWidgetId("spend");
    }
    Vorn::ScopedConnection down = Game::UI::Widgets::Button::PointerDown().Subscribe(
        [&](Game::UI::Widgets::Button& pressed) { pressed.SetInteractable(false); });
    window->Open();
    std::string errors;
    EXPECT_EQ(Run("wait-until TestWindow/spend 2\nhold TestWindow/spend 0.5", errors), 0) << errors;
    button->SetInteractable(true);
    EXPECT_EQ(Run("wait-until TestWindow/spend 1\nclick TestWindow/spend", errors), 3);
    EXPECT_NE(errors.find("test.script:2: the click on TestWindow/spend was not taken"), std::string::npos)
        << errors;
}

TEST_F(Runner, ABigWindowAtTheLargestInterfaceSizeStillFitsTheScreen) {
    Game::UI::GameWindows::WindowFrame frame;
    Game::UI::Windows::Window* big = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        big = &Game::UI::GameWindows::AddFramedWindow<Game::UI::Windows::Window>(
            runtime, "BigWindow", Game::UI::Style::Icon::Room, 1100, 600, frame);
    }
    Game::UI::Style::UiScale::SetSetting(1.5f);
    big->Open();
    std::string errors;
    EXPECT_EQ(Run("wait-until BigWindow/close 2", errors), 0) << errors;
    Game::UI::WidgetRecord close;
    ASSERT_TRUE(Game::UI::UiRecorder::Find("BigWindow/close", close));
    const Game::UI::ScreenRect panel = frame.Panel->LastScreenRect();
    EXPECT_GE(panel.X, 0);
    EXPECT_GE(panel.Y, 0);
    EXPECT_LE(panel.X + panel.W, 1280.5f);
    EXPECT_LE(panel.Y + panel.H, 720.5f);
    EXPECT_GT(panel.W, 1100); // still larger than at the normal size
    EXPECT_EQ(Run("click BigWindow/close\nwait 0.3", errors), 0) << errors;
    EXPECT_EQ(big->State(), Game::Selectable::StateWindow::Close);
    Game::UI::Style::UiScale::SetSetting(1.0f);
}

TEST_F(Runner, StepModeAnswersEveryCommandOnOneLineAndGoesOnAfterErrors) {
    window->Open();
    std::istringstream in("wait 0.3\nfly away\n\nexpect TestWindow/close visible true\ndump-ui -\n"
                          "advance-clock 3600\npause 120\nexpect TestWindow/close visible false\n");
    std::ostringstream out;
    const Engine::DateTime before = clock.UtcNow();
    runner->RunSteps(in, out);
    std::vector<std::string> lines;
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "{\"ok\":true}");
    EXPECT_EQ(lines[1], "{\"ok\":false,\"error\":\"unknown command 'fly'\"}");
    EXPECT_EQ(lines[2], "{\"ok\":true}");
    const nlohmann::json dump = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(dump["ui"]["version"], 1);
    EXPECT_EQ(dump["ui"]["windows"][0]["state"], "Open");
    EXPECT_EQ(lines[4], "{\"ok\":true}");
    EXPECT_EQ(lines[5], "{\"ok\":true}");
    EXPECT_FALSE(nlohmann::json::parse(lines[6])["ok"]);
    // 18 frames of waiting, then the hour the clock was moved, the pause and its two frames.
    const double moved = Engine::Clock::SecondsBetween(before, clock.UtcNow());
    EXPECT_NEAR(moved, 3600 + 120 + 20 / 60.0, 1e-3);
    EXPECT_EQ(pauses->Calls, (std::vector<bool>{true, false}));
}

// The real game, headless, from a fresh data folder.
TEST(ScriptedGame, TapsARoomAndClosesItsWindowThroughTheScriptFlag) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-script-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::ofstream(dir / "play.script") << "wait-until hud/money 15\n"
                                          "tap room:102\n"
                                          "wait-until RoomOpeningWindow/close\n"
                                          "click RoomOpeningWindow/close\n"
                                          "wait 0.5\n";
    Game::App::AppOptions options;
    options.Headless = true;
    options.DataDir = (dir / "data").string();
    options.ScriptPath = (dir / "play.script").string();
    options.SkipTutorial = true; // the field and the windows as a player has them after the tutorial
    options.DumpUiPath = (dir / "ui.json").string();
    EXPECT_EQ(Game::App::RunGame(options), 0);
    std::ifstream file(dir / "ui.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["version"], 1);
    bool found = false;
    for (const auto& w : dump["windows"]) {
        if (w["id"] == "RoomOpeningWindow") {
            found = true;
            EXPECT_EQ(w["state"], "Close");
        }
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(dump["hud"].contains("money"));
    bool dining = false;
    for (const auto& t : dump["tappables"]) {
        dining = dining || (t["id"] == "room:102" && t["kind"] == "room" && t["state"] == "closed");
    }
    EXPECT_TRUE(dining);

    std::ofstream(dir / "bad.script") << "wait 1\nwiat 2\n";
    options.ScriptPath = (dir / "bad.script").string();
    options.DumpUiPath.clear();
    EXPECT_EQ(Game::App::RunGame(options), 2); // checked before anything runs
    std::filesystem::remove_all(dir);
}

// The settings window right after the language window over it: waiting for its close button waits
// out the language window's closing, and the click then closes it.
TEST(ScriptedGame, WaitingForTheSettingsCloseButtonWaitsOutTheLanguageWindow) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-script-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::ofstream(dir / "play.script") << "wait-until sidebar/settings 15\n"
                                          "click sidebar/settings\n"
                                          "wait-until SettingsWindow/language\n"
                                          "click SettingsWindow/language\n"
                                          "wait-until LanguageWindow/german\n"
                                          "click LanguageWindow/german\n"
                                          "wait-until LanguageWindow/close\n"
                                          "click LanguageWindow/close\n"
                                          "wait-until SettingsWindow/close\n"
                                          "click SettingsWindow/close\n"
                                          "wait 0.5\n"
                                          "expect SettingsWindow/close visible false\n";
    Game::App::AppOptions options;
    options.Headless = true;
    options.DataDir = (dir / "data").string();
    options.ScriptPath = (dir / "play.script").string();
    options.SkipTutorial = true; // the field and the windows as a player has them after the tutorial
    options.DumpUiPath = (dir / "ui.json").string();
    EXPECT_EQ(Game::App::RunGame(options), 0);
    std::ifstream file(dir / "ui.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& w : dump["windows"]) {
        EXPECT_EQ(w["state"], "Close") << w["id"];
    }
    std::filesystem::remove_all(dir);
}

// Windows and the HUD, built at start, follow a language picked later, down to their fixed texts.
TEST(ScriptedGame, APickedLanguageReachesAWindowBuiltBeforeIt) {
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-script-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::ofstream(dir / "play.script") << "wait-until sidebar/settings 15\n"
                                          "click sidebar/settings\n"
                                          "wait-until SettingsWindow/language\n"
                                          "click SettingsWindow/language\n"
                                          "wait-until LanguageWindow/german\n"
                                          "click LanguageWindow/german\n"
                                          "click LanguageWindow/close\n"
                                          "wait 1\n"
                                          "click SettingsWindow/close\n"
                                          "wait 2\n"
                                          "tap room:102\n"
                                          "wait-until RoomOpeningWindow/buy\n"
                                          "expect RoomOpeningWindow/buy text \"Bauen  0\"\n"
                                          "expect RoomOpeningWindow/price_title text Preis\n"
                                          "expect hud/income text \"+0 /Std\"\n"
                                          // Windows and HUD buttons built before the pick follow it too.
                                          "expect hud/doubleprofit text \"×2 Gewinn\"\n"
                                          "click RoomOpeningWindow/close\n"
                                          "wait 1\n"
                                          "click hud/doubleprofit\n"
                                          "wait-until TemporaryMoneyBonusWindow/activate\n"
                                          "expect TemporaryMoneyBonusWindow/bonus text "
                                          "\"Verdopple deinen Gewinn für 20 Minuten\"\n"
                                          "expect TemporaryMoneyBonusWindow/timer text \"Nicht aktiv\"\n"
                                          "click TemporaryMoneyBonusWindow/close\n"
                                          "wait 1\n"
                                          "tap room:102\n"
                                          "wait-until RoomOpeningWindow/buy\n"
                                          "click RoomOpeningWindow/close\n"
                                          "wait 1\n"
                                          "click hud/missions\n"
                                          "wait-until MissionsWindow/dismiss\n"
                                          "expect MissionsWindow/title text Aufträge\n"
                                          "expect MissionsWindow/dismiss text Schließen\n"
                                          "expect MissionsWindow/solve/1 text Los\n"
                                          "expect MissionsWindow/reward/1 text +200\n";
    Game::App::AppOptions options;
    options.Headless = true;
    options.DataDir = (dir / "data").string();
    options.ScriptPath = (dir / "play.script").string();
    options.SkipTutorial = true; // the field and the windows as a player has them after the tutorial
    EXPECT_EQ(Game::App::RunGame(options), 0);
    std::filesystem::remove_all(dir);
}

} // namespace
