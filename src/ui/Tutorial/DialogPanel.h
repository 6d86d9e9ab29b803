#pragma once
// DialogPanel: the tutorial's speech box at the bottom of the screen: the warden's portrait and name,
// the text being told (rich text, wrapped over its full length so the revealed letters never move),
// and a blinking "tap to continue" mark once the text waits for the player.
//
// Supports: the text as the reveal writes it ("Hello<alpha=#00> world": what follows the alpha tag
// is laid out but not drawn), the speaker's name, the continue mark, a place at the top of the screen
// or over a window's body instead (while the bottom would cover what the player must tap, or a
// window's title and buttons); in the UI dump it is a button whose
// text is what is shown, tags stripped (the tap itself is taken by the next button laid over it).
// Does not support: portraits other than the warden's, text longer than three lines at its size.

#include "ui/Core/UiElement.h"

#include <string>

namespace Game::UI::Tutorial {

class DialogPanel final : public UiElement {
public:
    static constexpr float Width = 860, Height = 104; // layout units
    static constexpr float Margin = 6;                // layout units from the screen's edge

    // Places the panel at the bottom centre (or the top) of the screen.
    void PlaceAtTop(bool top);
    bool AtTop() const { return _top && !_over; }
    // Places the panel centred on a height of the screen (layout units from its top): over the body
    // of a window whose title and buttons the bottom and the top would both cover.
    void PlaceOver(float centreY);
    bool IsOver() const { return _over; }

    void SetText(std::string text) { _text = std::move(text); }
    const std::string& RawText() const { return _text; }
    void SetSpeaker(std::string name) { _speaker = std::move(name); }
    void SetContinueShown(bool shown) { _continue = shown; }
    void SetTapEnabled(bool enabled) { _tapEnabled = enabled; }

    const char* Kind() const override { return "button"; }
    std::string ShownText() const override;
    bool AcceptsInput() const override { return Interactable() && _tapEnabled; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    std::string _text;
    std::string _speaker;
    bool _continue = false;
    bool _tapEnabled = true;
    bool _top = false;
    bool _over = false;
    float _overY = 0;
};

} // namespace Game::UI::Tutorial
