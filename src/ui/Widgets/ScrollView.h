#pragma once
// A scroll view: its children are laid out on a content area taller (or wider) than the view and
// shown through it; the wheel or a drag scrolls, scrolling can be switched off, and the position set
// (0 is the top). ResetContentPosition scrolls back to the top when the view is hidden.
//
// Supports: vertical and horizontal scrolling, clipping the children to the view.
// Does not support: inertia, scroll bars that can be dragged.

#include "ui/Core/UiElement.h"

namespace Game::UI::Widgets {

class ScrollView : public UiElement {
public:
    void SetContentSize(float width, float height) {
        _contentW = width;
        _contentH = height;
    }
    void SetScrollEnabled(bool on) { _scrollEnabled = on; }
    bool ScrollEnabled() const { return _scrollEnabled; }
    // Layout units from the top (or the left); kept within the content.
    void SetPosition(float position);
    float Position() const { return _position; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    float MaxPosition() const;

    const char* Kind() const override { return "scroll"; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;
    void OnDrawAfter(DrawContext& context, const ScreenRect& rect) override;

private:
    float _contentW = 0, _contentH = 0;
    float _position = 0;
    bool _scrollEnabled = true;
    bool _horizontal = false;
};

// Scrolls its scroll view back to the top when disabled.
class ResetContentPosition final : public Engine::Behaviour {
public:
    void SetContent(ScrollView* content) { _content = content; }

protected:
    void OnDisable() override {
        if (_content != nullptr) {
            _content->SetPosition(0);
        }
    }

private:
    ScrollView* _content = nullptr;
};

} // namespace Game::UI::Widgets
