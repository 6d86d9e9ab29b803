#pragma once
// Progress bars: a fraction 0..1 shown as a fill, an arc or a slider, set at once or animated.
//
// Supports: ImageFillProgressBar (a horizontal fill; animated over 0.25 s when asked),
// RadialFillProgressBar (an arc of value x 360 degrees), RectMaskProgressBar (a fill uncovered from
// the left by its width; 0.25 s, a new value replaces the running move), SliderProgressBar (a
// slider's value clamped to its range; 0.2 s); reversed bars show 1 - value. A value that is NaN or
// infinite shows as 0, and every value is kept within 0..1.
// Does not support: vertical bars, player dragging (bars only show).

#include "framework/Timers/IProgressive.h"
#include "ui/Core/UiElement.h"

#include <cstdint>

namespace Game::UI::Widgets {

class ProgressBar : public UiElement, public Vorn::Time::Timer::IProgressive {
public:
    void SetReverse(bool reverse) { _isReverse = reverse; }
    void SetAnimated(bool animated) { _isAnimation = animated; }
    void SetColors(std::uint32_t fill, std::uint32_t track) {
        _fillRgb = fill;
        _trackRgb = track;
    }
    void SetValue(double value) override;
    void ResetValue(double value) override;
    // The fraction drawn now (after reversing, mid-animation).
    float Shown() const { return _shown; }
    // The fraction a value is drawn at: NaN and infinities as 0, clamped to 0..1.
    static float Sanitize(double value);

    const char* Kind() const override { return "progress"; }
    std::string ShownText() const override;

protected:
    virtual double AnimationSeconds() const { return 0.25; }
    virtual float Target(double value) const;
    void Update() override;

    bool _isReverse = false;
    bool _isAnimation = false;
    std::uint32_t _fillRgb = 0x5E9E4A;
    std::uint32_t _trackRgb = 0xD9D3C7;
    float _shown = 0;

private:
    float _from = 0, _to = 0;
    double _elapsed = 0;
    bool _moving = false;
};

class ImageFillProgressBar final : public ProgressBar {
protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;
};

class RectMaskProgressBar final : public ProgressBar {
protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;
};

class RadialFillProgressBar final : public ProgressBar {
public:
    // The filled angle in degrees (value x 360; 360 after ResetValue).
    float Arc() const { return _shown * 360.0f; }
    void ResetValue(double value) override;

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;
};

class SliderProgressBar final : public ProgressBar {
public:
    void SetRange(float min, float max) {
        _min = min;
        _max = max;
    }

protected:
    double AnimationSeconds() const override { return 0.2; }
    float Target(double value) const override;
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    float _min = 0, _max = 1;
};

} // namespace Game::UI::Widgets
