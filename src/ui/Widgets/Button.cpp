/*
 * Draws the button and turns ImGui input into its events, both in one pass per draw. OnDraw lays
 * an invisible ImGui item over the rectangle, takes the held and clicked states from it, has
 * DrawLook paint the face, and finally calls Click. Click can also be called directly from code
 * and applies the same interactable check. The held flag links the two halves: OnDraw sets it
 * afresh and DrawLook picks pressed colours from it. The Pressed and PointerDown events are single
 * objects shared by all buttons, while the clicked event belongs to one button.
 */
#include "ui/Widgets/Button.h"

#include "ui/Style/Theme.h"
#include "ui/Widgets/RichText.h"

#include <imgui.h>

namespace Game::UI::Widgets {

namespace {
// A function-local static is built on first use, so a listener can subscribe during start-up
// whatever the order in which other statics are built.
Vorn::Event<Button&>& PressedEvent() {
    static Vorn::Event<Button&> event;
    return event;
}
Vorn::Event<Button&>& PointerDownEvent() {
    static Vorn::Event<Button&> event;
    return event;
}
} // namespace

Vorn::Sink<Button&>& Button::Pressed() {
    return PressedEvent();
}

Vorn::Sink<Button&>& Button::PointerDown() {
    return PointerDownEvent();
}

// Packs the three bytes as 0xRRGGBB: bytes FF, 80 and 00 give 0xFF8000. The flag is needed because
// DrawLook otherwise takes the text colour from the look and ignores the stored one.
void Button::SetTextColor(Engine::Color color) {
    _textRgb = (std::uint32_t(Engine::Color::Byte(color.r)) << 16) |
               (std::uint32_t(Engine::Color::Byte(color.g)) << 8) | Engine::Color::Byte(color.b);
    _customTextColor = true;
}

// Makes the same choice between reason and text as DrawLook, so what is reported matches what is
// drawn.
std::string Button::ShownText() const {
    if (!Interactable() && !_reason.empty()) {
        return RichText::Strip(_reason);
    }
    return RichText::Strip(_text);
}

void Button::Click() {
    // Checked here as well as in OnDraw, because direct callers do not pass through the pointer
    // handling.
    if (!Interactable()) {
        return;
    }
    PressedEvent().Invoke(*this);
    _clicked.Invoke();
}

void Button::OnDraw(DrawContext& context, const ScreenRect& rect) {
    const bool enabled = Interactable();
    bool clicked = false;
    // Cleared on every draw, so a draw that skips the input block below cannot leave the button
    // looking pressed.
    _held = false;
    // ImGui asserts on an invisible button of zero size and needs a current context, so a tiny
    // rectangle is drawn without taking input.
    if (context.List != nullptr && ImGui::GetCurrentContext() != nullptr && rect.W >= 1 && rect.H >= 1) {
        // Every button uses the same "##button" label; the object's address on the ID stack is
        // what keeps their ImGui states apart.
        ImGui::PushID(this);
        ImGui::SetCursorScreenPos(ImVec2(rect.X, rect.Y));
        clicked = ImGui::InvisibleButton("##button", ImVec2(rect.W, rect.H));
        // The item queries refer to the last submitted item, so they must stay right after
        // InvisibleButton. IsItemActive holds for the whole press, IsItemActivated only for the
        // frame in which it begins, so PointerDown fires once per press.
        _held = ImGui::IsItemActive() && context.Interactive && enabled;
        const bool pointerDown = ImGui::IsItemActivated() && context.Interactive && enabled;
        ImGui::PopID();
        if (pointerDown) {
            PointerDownEvent().Invoke(*this);
        }
    }
    ScreenRect shown = rect;
    // Shrinks about the centre: at a scale of 0.95, a width of 200 starting at x 100 becomes 190
    // starting at 105. The input item above keeps the full rectangle, so the shrinking does not
    // move the edge away from under the pointer.
    if (_held) {
        shown = {rect.CenterX() - rect.W * Style::PressedScale / 2,
                 rect.CenterY() - rect.H * Style::PressedScale / 2, rect.W * Style::PressedScale,
                 rect.H * Style::PressedScale};
        context.Scale *= Style::PressedScale;
    }
    DrawLook(context, shown, enabled);
    // The context is passed by reference, so the scale has to be undone or whatever is drawn next
    // with it would shrink too.
    if (_held) {
        context.Scale /= Style::PressedScale;
    }
    // Comes last, so click handlers run after this button is drawn and with the context's scale
    // restored.
    if (clicked && context.Interactive && enabled) {
        Click();
    }
}

void Button::DrawLook(DrawContext& context, const ScreenRect& r, bool enabled) {
    ImDrawList* list = context.List;
    if (list == nullptr) {
        return;
    }
    using namespace Style;
    const float a = context.Alpha;
    const float s = context.Scale;
    const float rounding = ButtonRounding * s;
    std::uint32_t fill = Palette::Primary;
    std::uint32_t text = Palette::TextOnDark;
    switch (_look) {
    case ButtonLook::Primary:
        fill = _held ? Palette::PrimaryPressed : Palette::Primary;
        break;
    case ButtonLook::Secondary:
        fill = _held ? Palette::Disabled : Palette::Card;
        text = Palette::Text;
        break;
    case ButtonLook::Reward:
        fill = _held ? 0xD9AC20 : Palette::Reward;
        text = Palette::Text;
        break;
    case ButtonLook::Close:
        fill = _held ? 0xD94848 : Palette::Warning;
        break;
    case ButtonLook::Icon:
        // Never painted: the background block below is skipped for this look.
        fill = 0;
        break;
    case ButtonLook::Card:
        fill = _selected ? 0xE6F0DC : Palette::Card;
        text = Palette::Text;
        break;
    case ButtonLook::Tab:
        fill = _selected ? Palette::Panel : 0x5A5F70;
        text = _selected ? Palette::Text : Palette::TextOnDark;
        break;
    }
    // Applied before the disabled colours, so a disabled button is greyed even when it has a
    // custom text colour. The Icon look is exempt from the greying.
    if (_customTextColor) {
        text = _textRgb;
    }
    if (!enabled && _look != ButtonLook::Icon) {
        fill = Palette::Disabled;
        text = Palette::DisabledText;
    }
    if (_look != ButtonLook::Icon) {
        // A darker lip under the button gives it depth; it flattens while pressed.
        if (!_held) {
            list->AddRectFilled(ImVec2(r.X, r.Y + 3 * s), ImVec2(r.X + r.W, r.Y + r.H + 3 * s),
                                Packed(0x000000, 0.18f * a), rounding);
        }
        // Half the height as the radius makes a square close button a full circle.
        const float round = _look == ButtonLook::Close ? r.H / 2 : rounding;
        list->AddRectFilled(ImVec2(r.X, r.Y), ImVec2(r.X + r.W, r.Y + r.H), Packed(fill, a), round,
                            _look == ButtonLook::Tab ? ImDrawFlags_RoundCornersTop
                                                     : ImDrawFlags_RoundCornersAll);
        if (_look == ButtonLook::Secondary || _look == ButtonLook::Card) {
            list->AddRect(ImVec2(r.X, r.Y), ImVec2(r.X + r.W, r.Y + r.H), Packed(Palette::Outline, 0.15f * a),
                          round, 0, 1.5f * s);
        }
    }
    ScreenRect content = {r.X + 10 * s, r.Y, r.W - 20 * s, r.H};
    const std::string& label = !enabled && !_reason.empty() ? _reason : _text;
    // While disabled, a lock takes the place of an existing icon; a button without an icon gets
    // none. The Icon and Close looks keep their own symbol.
    Icon icon = !enabled && _look != ButtonLook::Icon && _look != ButtonLook::Close
                    ? (_icon == Icon::None ? Icon::None : Icon::Lock)
                    : _icon;
    if (icon != Icon::None) {
        const float size = std::min(r.H * 0.62f, 30 * s);
        if (label.empty()) {
            DrawIcon(list, icon, {r.CenterX() - size / 2, r.CenterY() - size / 2, size, size}, a);
        } else {
            // Icon, gap and text are centred as one group. At scale 1 with height 50, the icon is
            // min(31, 30) = 30; a text 60 wide makes the group 30 + 8 + 60 = 98, starting 49 left
            // of the centre. A longer text is capped at the content width, and its box gets what
            // the icon and gap leave.
            const TextSize t = MeasureText(label, TextStyle::Button, s);
            const float total = std::min(content.W, size + 8 * s + t.W);
            const float x = r.CenterX() - total / 2;
            DrawIcon(list, icon, {x, r.CenterY() - size / 2, size, size}, a);
            DrawText(list, label, TextStyle::Button, s, {x + size + 8 * s, r.Y, total - size - 8 * s, r.H},
                     text, a, Align::Left, false);
        }
        return;
    }
    DrawText(list, label, TextStyle::Button, s, content, text, a, Align::Center);
}

} // namespace Game::UI::Widgets
