#pragma once
// A button: a click fires Clicked (and the shared Pressed hook the click sound listens to); while
// held it shrinks to 0.95; when not interactable it is greyed and says why (its reason text).
//
// Supports: the looks of the game (primary green, secondary, reward amber, the header's close button,
// a bare icon, a card row, a tab), a text and an icon, Click() for code and scripts' keyboards.
// Does not support: hold-to-repeat (the room window's upgrade button adds it), long-press menus.

#include "engine/render/Color.h"
#include "framework/Events/Event.h"
#include "ui/Core/UiElement.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Icons.h"
#include "ui/Style/TextDraw.h"

namespace Game::UI::Widgets {

enum class ButtonLook { Primary, Secondary, Reward, Close, Icon, Card, Tab };

class Button : public UiElement, public ILocalizedText {
public:
    Vorn::Sink<>& Clicked() { return _clicked; }
    // Every button's click, before its own Clicked (the click sound).
    static Vorn::Sink<Button&>& Pressed();
    // The pointer going down on an interactable button (the click sound plays then).
    static Vorn::Sink<Button&>& PointerDown();

    void SetText(std::string text) override { _text = std::move(text); }
    const std::string& Label() const { return _text; }
    Engine::Color TextColor() const override { return Engine::Color::Hex(_textRgb); }
    void SetTextColor(Engine::Color color) override;
    void SetLook(ButtonLook look) { _look = look; }
    ButtonLook Look() const { return _look; }
    void SetIcon(Style::Icon icon) { _icon = icon; }
    Style::Icon GetIcon() const { return _icon; }
    // Shown instead of the text while the button is not interactable ("Needs 1.20K").
    void SetDisabledReason(std::string reason) { _reason = std::move(reason); }
    // A tab or toggle button shows its selected look.
    void SetSelected(bool selected) { _selected = selected; }
    bool IsHeld() const { return _held; }

    // Fires the click as a press would (ignored while not interactable).
    void Click();

    const char* Kind() const override { return "button"; }
    std::string ShownText() const override;

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    void DrawLook(DrawContext& context, const ScreenRect& rect, bool enabled);

    Vorn::Event<> _clicked;
    std::string _text;
    std::string _reason;
    std::uint32_t _textRgb = 0xFFFFFF;
    bool _customTextColor = false;
    ButtonLook _look = ButtonLook::Primary;
    Style::Icon _icon = Style::Icon::None;
    bool _selected = false;
    bool _held = false;
};

} // namespace Game::UI::Widgets
