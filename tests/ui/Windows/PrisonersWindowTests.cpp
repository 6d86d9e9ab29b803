// The prisoners window shows the prison's values in the forms the player reads: per cent with two
// digits, prisoners over places, the profit per hour; a need the prison lacks leaves its row empty.

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/UiTestSupport.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Prisoners/PrisonersWindow.h"
#include "ui/Windows/WindowFrame.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonerNeeds.h"
#include "world_state/Prison/PrisonersProfit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Game::UI::Windows::Prisoners::PrisonersWindow;
using Vorn::ScientificNotation::ToScnString;

// Compares the texts and bars of the prisoners window with the values of a prison loaded from the
// fixture pack. The helper installs a fake clock and English texts, loads the world, then builds
// the window and gives it the prison. The test still has to call Init and Open and step some
// frames before it reads anything. Widgets are found by their id, where the number after the slash
// is the row, counted from 0.
struct PrisonersWorld {
    Engine::FakeClock Clock{Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    std::unique_ptr<Game::Core::World::WorldState> World;
    PrisonersWindow* Window = nullptr;

    PrisonersWorld() {
        Engine::Clock::SetCurrent(&Clock);
        Engine::AppInfo::SetDeviceLanguageOverride(Engine::SystemLanguage::English);
        UiTests::SettingsAndLocalization state(Runtime);
        Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
        World = std::make_unique<Game::Core::World::WorldState>(
            Game::Core::World::Data::WorldStateData{}, std::make_shared<const Game::Core::World::ContentPack>(
                                                           Game::Core::World::ContentPack::Load(source)));
        Engine::Runtime::BuildScope scope(Runtime);
        Game::UI::GameWindows::WindowFrame frame;
        Window = &Game::UI::GameWindows::AddFramedWindow<PrisonersWindow>(
            Runtime, "PrisonersWindow", Game::UI::Style::Icon::Prisoner, PrisonersWindow::Width,
            PrisonersWindow::Height, frame);
        // Row 0 stands for need 1 and row 1 for need 7. Asking for a need that does not exist is
        // deliberate: it gives the test a row that must stay empty.
        Window->Build(Runtime, frame, {1, 7}); // the fixture's prison has need 1 only
        Window->Setup(&World->Business().Prison());
    }
    // Both overrides are global and would carry over into later tests. They are cleared before the
    // members go, while the clock still exists.
    ~PrisonersWorld() {
        Engine::AppInfo::SetDeviceLanguageOverride(std::nullopt);
        Engine::Clock::SetCurrent(nullptr);
    }
    void Step(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            Clock.AdvanceSeconds(1.0 / 60);
            Runtime.StepFrame(1.0 / 60);
        }
    }
    // Returns the first widget of the type with this id, or null if there is none, so a caller
    // must check the result before using it.
    template <class T> T* Widget(const std::string& id) {
        for (T* widget : Runtime.FindObjectsOfType<T>(true)) {
            if (widget->WidgetId() == id) {
                return widget;
            }
        }
        return nullptr;
    }
    std::string Shown(const std::string& id) {
        auto* text = Widget<Game::UI::Widgets::Text>(id);
        // A missing widget gives a text that names the id, so the comparison fails with a clear
        // message. It also keeps a missing widget apart from one that shows an empty text, which
        // the row of need 7 relies on.
        return text != nullptr ? text->ShownText() : "(no " + id + ")";
    }
};

} // namespace

TEST(PrisonersWindow, ShowsThePrisonsValuesAndLeavesAMissingNeedEmpty) {
    PrisonersWorld w;
    // Capturing starts before Init, because that call is the one that reports the missing need.
    Engine::Log::Capture log;
    w.Window->Init();
    EXPECT_TRUE(log.Contains("no need 7"));
    w.Window->Open();
    w.Step();

    auto& prison = w.World->Business().Prison();
    auto& need = *prison.PrisonerNeeds().GetItem(1);
    // Points above the target count as full, and a target of 0 counts as met, which also avoids a
    // division by zero. With 3 points of 4 the share is 0.75, and 75 goes into the text.
    const double share = need.TargetPoints().Value() > 0
                             ? std::min(1.0, need.TotalPoints().Value() / need.TargetPoints().Value())
                             : 1.0;
    EXPECT_EQ(w.Shown("need_value/0"), ToScnString(share * 100, 2) + "%");
    EXPECT_EQ(w.Shown("need_name/0"), "Food");
    // The bar holds the plain share from 0 to 1, not the per cent figure, and is compared with a
    // small tolerance for rounding.
    EXPECT_NEAR(w.Widget<Game::UI::Widgets::ProgressBar>("need/0")->Shown(), share, 1e-6);
    EXPECT_EQ(w.Shown("need_name/1"), "");
    EXPECT_EQ(w.Shown("satisfaction"),
              ToScnString(prison.PrisonerNeeds().Satisfaction().Value() * 100, 2) + "%");
    // The new world holds no prisoners yet, so the count before the slash is 0.
    EXPECT_EQ(w.Shown("prisoners"), "0/" + std::to_string(prison.PlaceCounter().Value()));
    EXPECT_EQ(w.Shown("profit"), ToScnString(prison.PrisonersProfit().Value(), 2) + " /h");
    EXPECT_EQ(w.Shown("prestige"),
              "+" + ToScnString(prison.PrisonersProfit().PrestigeProfit().Value() * 100, 2) + "%");
}
