// The toggle kinds that follow a state, the small animations on the fake clock (zoom, soar, the
// world renderer's fade, the position toggle's slide) and the version text.
#include "support/Frame.h"
#include "ui/UiTestSupport.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "ui/Core/UiElement.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Icons.h"
#include "ui/Widgets/Animations.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/State.h"
#include "ui/Widgets/Text.h"
#include "ui/Widgets/VersionApplication.h"
#include "ui/Widgets/VornToggle.h"

#include <gtest/gtest.h>

namespace {

using Game::UI::UiElement;
using Game::UI::Style::Icon;

// Runs the state-driven toggles, the small tweens and the version text in a real runtime whose
// time moves frame by frame as a test steps it. The fixture loads three English texts, builds the
// settings and localization, and adds one switch that the toggle tests share. A test adds its
// components inside a build scope, steps one frame so that they run for the first time, then
// changes the state or waits and reads the result off the widgets. The settings are declared after
// the runtime they are built on, so they are destroyed before it.
class Toggles : public ::testing::Test {
protected:
    void SetUp() override {
        content.Language(
            "English",
            {{"look.on", "On: {0}"}, {"look.off", "Off: {0}"}, {"settings.version", "Version {0}"}});
        Engine::AppInfo::SetDeviceLanguageOverride(Engine::SystemLanguage::English);
        settings = std::make_unique<UiTests::SettingsAndLocalization>(runtime);
        Engine::Runtime::BuildScope scope(runtime);
        state = &runtime.CreateObject("State").AddComponent<Vorn::Switches::Switch>();
    }
    template <class T> T& Add(Engine::GameObject& object) {
        Engine::Runtime::BuildScope scope(runtime);
        return object.AddComponent<T>();
    }
    Engine::GameObject& Object(const char* name) {
        Engine::Runtime::BuildScope scope(runtime);
        return runtime.CreateObject(name);
    }
    // Turns the time into a whole number of frames, rounded to the nearest by the added 0.5.
    // Without it a quotient just under a whole number would be cut down and the wait would be a
    // frame short.
    void Wait(double seconds) {
        for (int i = 0; i < int(seconds / Scenario::Frame + 0.5); ++i) {
            runtime.StepFrame(Scenario::Frame);
        }
    }

    UiTests::ScopedContent content;
    Engine::Runtime runtime;
    std::unique_ptr<UiTests::SettingsAndLocalization> settings;
    Vorn::Switches::Switch* state = nullptr;
};

TEST_F(Toggles, EachKindShowsItsOnAndOffLookAndFollowsTheState) {
    Engine::GameObject& object = Object("Looks");
    auto& panel = Add<Game::UI::PanelBackground>(object);
    panel.SetRect(10, 100, 50, 40); // bottom edge at 140
    auto& image = Add<Game::UI::Widgets::Image>(Object("Image"));
    Engine::GameObject& textObject = Object("Text");
    auto& text = Add<Game::UI::Widgets::Text>(textObject);
    auto& formatted = Add<Game::UI::FormattedLocalizedTmp>(textObject);
    // The value fills {0} and outlives a change of key, so the text goes from "On: 7" to "Off: 7"
    // without being set again.
    formatted.SetValue(std::string("7"));
    {
        Engine::Runtime::BuildScope scope(runtime);
        auto& top = object.AddComponent<Vorn::Switches::RectTopToggle>();
        top.SetState(state);
        // The value for on comes first, as in the other Setup calls here. The toggle moves the top
        // edge against a bottom fixed at 140, so on gives a height of 140 - 80 = 60 and off gives
        // 140 - 120 = 20.
        top.Setup(&panel, 80, 120);
        auto& colour = object.AddComponent<Vorn::Switches::GraphicColorToggle>();
        colour.SetState(state);
        colour.Setup(&panel, 0x5E9E4A, 0xC9C4BA);
        auto& icon = image.GetGameObject().AddComponent<Vorn::Switches::ImageToggle>();
        icon.SetState(state);
        icon.Setup(&image, Icon::Gem, Icon::Lock);
        auto& key = textObject.AddComponent<Vorn::Switches::TextKeyToggle>();
        key.SetState(state);
        key.Setup(&formatted, "look.on", "look.off");
    }
    runtime.StepFrame(Scenario::Frame); // they show the state's value when they first run
    EXPECT_EQ(panel.Rect().Y, 80);
    EXPECT_EQ(panel.Rect().H, 60); // the bottom stays
    EXPECT_EQ(image.GetIcon(), Icon::Gem);
    EXPECT_EQ(text.RawText(), "On: 7");

    // No frame is stepped before the checks, so the toggles have to apply the change within
    // SetState itself.
    state->SetState(false);
    EXPECT_EQ(panel.Rect().Y, 120);
    EXPECT_EQ(panel.Rect().H, 20);
    EXPECT_EQ(image.GetIcon(), Icon::Lock);
    EXPECT_EQ(text.RawText(), "Off: 7");

    // Disabled they miss the change; enabled again they catch up.
    image.GetGameObject().SetActive(false);
    state->SetState(true);
    EXPECT_EQ(image.GetIcon(), Icon::Lock);
    // Enabling alone makes the toggle read the state again; no frame runs before the check.
    image.GetGameObject().SetActive(true);
    EXPECT_EQ(image.GetIcon(), Icon::Gem);
}

TEST_F(Toggles, ThePositionToggleJumpsAtFirstAndThenSlidesInATenthOfASecond) {
    Engine::GameObject& object = Object("Knob");
    auto& knob = Add<UiElement>(object);
    Vorn::Switches::RectPosXMoveToggle* toggle = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        toggle = &object.AddComponent<Vorn::Switches::RectPosXMoveToggle>();
        toggle->SetState(state);
        toggle->Setup(&knob, 30, -30);
    }
    runtime.StepFrame(Scenario::Frame);
    EXPECT_FLOAT_EQ(knob.OffsetX(), 30); // at once, no slide
    EXPECT_FALSE(toggle->IsMoving());

    state->SetState(false);
    // Three frames fall inside the slide, so the offset must lie strictly between the two ends.
    // The 0.1 seconds after them are enough to finish it.
    Wait(3 * Scenario::Frame);
    EXPECT_GT(knob.OffsetX(), -30);
    EXPECT_LT(knob.OffsetX(), 30);
    Wait(0.1);
    EXPECT_FLOAT_EQ(knob.OffsetX(), -30);
    EXPECT_FALSE(toggle->IsMoving());

    state->SetState(true); // a slide under way ends where Set puts it
    runtime.StepFrame(Scenario::Frame);
    // Set acts on this toggle alone, so the shared state still says on. The offset must jump to
    // -30 at once, and the wait that follows shows that the interrupted slide towards 30 does not
    // carry on.
    toggle->Set(false);
    EXPECT_FLOAT_EQ(knob.OffsetX(), -30);
    Wait(0.2);
    EXPECT_FLOAT_EQ(knob.OffsetX(), -30);
}

TEST_F(Toggles, ZoomScalesToItsZoomOnceWhenItFirstRunsAndOnEveryStart) {
    Engine::GameObject& object = Object("Badge");
    auto& badge = Add<UiElement>(object);
    Vorn::Animations::ZoomAnimation* zoom = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        zoom = &object.AddComponent<Vorn::Animations::ZoomAnimation>();
        zoom->Setup(&badge, 1.2f, 0.25f);
    }
    runtime.StepFrame(Scenario::Frame);
    EXPECT_TRUE(zoom->IsPlaying());
    // Longer than the 0.25 seconds of the zoom, so the tween has ended and the scale sits on its
    // target.
    Wait(0.3);
    EXPECT_FLOAT_EQ(badge.Scale(), 1.2f);
    EXPECT_FALSE(zoom->IsPlaying());

    // The replay needs a start away from 1.2, or its progress could not be seen.
    badge.SetScale(0.5f);
    zoom->StartAnimation();
    Wait(0.1);
    EXPECT_GT(badge.Scale(), 0.5f);
    EXPECT_LT(badge.Scale(), 1.2f);
    // The tween is only 0.1 seconds in here, and the scale still reaches 1.2 afterwards. If
    // StopAnimation cut the tween, the badge would be left at a size between 0.5 and 1.2.
    zoom->StopAnimation(); // stopping leaves it be
    Wait(0.3);
    EXPECT_FLOAT_EQ(badge.Scale(), 1.2f);
    object.SetActive(false); // disabled, the tween stops
    EXPECT_FALSE(zoom->IsPlaying());
}

TEST_F(Toggles, SoarFloatsDownOneUnitAndBackEachSecondAndSettlesWhenDisabled) {
    Engine::GameObject& object = Object("Coin");
    object.SetLocalPosition({4, 0, 10});
    Add<Vorn::Animations::SoarAnimation>(object);
    runtime.StepFrame(Scenario::Frame);
    // The frame above already used part of the first second, so it is taken off here. The checks
    // then fall at 1, 1.5, 2 and 2.5 seconds, with z at 9, 9.5, 10 and 9.5.
    Wait(1.0 - Scenario::Frame); // one movement time: at the bottom
    EXPECT_NEAR(object.LocalPosition().z, 9.0f, 1e-3);
    Wait(0.5); // half way back, the ease symmetric
    EXPECT_NEAR(object.LocalPosition().z, 9.5f, 1e-3);
    Wait(0.5);
    EXPECT_NEAR(object.LocalPosition().z, 10.0f, 1e-3);
    Wait(0.5);
    EXPECT_NEAR(object.LocalPosition().z, 9.5f, 1e-3); // and again
    // The object is half way down again at 9.5; disabling it puts it back at its starting height
    // instead of leaving it there.
    object.SetActive(false);
    EXPECT_FLOAT_EQ(object.LocalPosition().z, 10.0f);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 4.0f);
}

TEST_F(Toggles, FadeBringsAWorldShapeInAndOutAndHidesItUnlessAlwaysActive) {
    for (bool alwaysActive : {false, true}) {
        Engine::GameObject& object = Object("Glow");
        auto& shape = Add<Engine::ShapeRenderer>(object);
        shape.SetColor(Engine::Color::Hex(0xF2C230));
        // The fade sits on an object of its own, so it keeps running while the glow is inactive,
        // as the glow is through the whole fade-in when alwaysActive is true.
        Engine::GameObject& owner = Object("Fader");
        auto& fade = Add<Vorn::Animations::FadeAnimation>(owner);
        fade.Setup(&shape, 0.25f, alwaysActive);
        object.SetActive(false);

        // Without alwaysActive the start switches the glow on. With it the active flag is left as
        // found, which is off here.
        fade.StartAnimation();
        EXPECT_EQ(object.ActiveSelf(), !alwaysActive ? true : false) << alwaysActive;
        EXPECT_FLOAT_EQ(shape.FillColor().a, 0.0f);
        Wait(0.1);
        EXPECT_GT(shape.FillColor().a, 0.0f);
        EXPECT_LT(shape.FillColor().a, 1.0f);
        Wait(0.2);
        EXPECT_FLOAT_EQ(shape.FillColor().a, 1.0f);

        // In the alwaysActive pass the glow is still off from the setup. Switching it on lets the
        // last check tell the modes apart: the finished fade-out hides the glow in the first pass
        // and leaves it on in the second.
        object.SetActive(true);
        fade.StopAnimation();
        Wait(0.3);
        EXPECT_FLOAT_EQ(shape.FillColor().a, 0.0f);
        EXPECT_EQ(object.ActiveSelf(), alwaysActive) << alwaysActive;
    }
}

TEST_F(Toggles, TheVersionTextShowsTheAppsVersionInTheLanguageShown) {
    Engine::GameObject& object = Object("Version");
    auto& text = Add<Game::UI::Widgets::Text>(object);
    {
        Engine::Runtime::BuildScope scope(runtime);
        auto& localized = object.AddComponent<Game::UI::FormattedLocalizedTmp>("settings.version");
        object.AddComponent<Game::UI::Widgets::VersionApplication>().SetVersionText(&localized);
    }
    runtime.StepFrame(Scenario::Frame);
    EXPECT_EQ(text.RawText(), "Version " + Engine::AppInfo::Version());
    // With an empty version the check above would pass on the bare word and its space.
    EXPECT_FALSE(Engine::AppInfo::Version().empty());
}

} // namespace
