/*
 * Turns the safe area into anchors as fractions of the screen, and computes a UI scale from the
 * screen's proportions. Awake sets the anchors once, while the bottom offset keeps following a
 * shared static value through an event. The scale part holds no state except the cached screen
 * ratio.
 */
#include "framework/Extensions/SafeAreaResolution.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Common::Extensions {

void SafeAreaResolution::SetOffset(float heightOffset) {
    // Stored before the event fires, so rectangles created later can start from it in Awake.
    _heightOffset = heightOffset;
    _offsetChanged.Invoke(heightOffset);
}

void SafeAreaResolution::Awake() {
    const float width = static_cast<float>(Engine::AppInfo::ScreenWidth());
    const float height = static_cast<float>(Engine::AppInfo::ScreenHeight());
    if (!(width > 0.0f) || !(height > 0.0f)) {
        Engine::Log::Warning("SafeAreaResolution on '{}': no screen size; the whole screen is used", Name());
    } else {
        const Engine::Rect safe = Engine::AppInfo::SafeArea();
        _anchorMin = Vector2{safe.X / width, safe.Y / height};
        _anchorMax = Vector2{(safe.X + safe.Width) / width, (safe.Y + safe.Height) / height};
        const float leftInset = _anchorMin.x;
        // With a left inset of 0.05 and a right anchor of 0.98, the right anchor moves to 0.95. A
        // right inset that is already larger stays as it is.
        if (1.0f - _anchorMax.x < leftInset) {
            _anchorMax.x = 1.0f - leftInset;
        }
    }
    // The event reports only later changes, so the current offset is copied first. The handler
    // captures this, which is why OnDestroy disconnects it.
    _bottomOffset = _heightOffset;
    _connection = _offsetChanged.Subscribe([this](float offset) { _bottomOffset = offset; });
}

namespace {

float RoundTo3(double value) {
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000.0);
}

} // namespace

float AspectRatioStretching::Resolution() {
    static const float resolution = [] {
        const int width = Engine::AppInfo::ScreenWidth();
        return width > 0 ? static_cast<float>(Engine::AppInfo::ScreenHeight()) / static_cast<float>(width)
                         : 1.0f;
    }();
    return resolution;
}

float AspectRatioStretching::ScaleFor(float screenResolution) {
    const float resolution = RoundTo3(screenResolution);
    // Written as a negation so that NaN is caught along with zero, including tiny ratios that
    // rounded to zero, before the division.
    if (!(resolution > 0.0f)) {
        return 1.2f;
    }
    // A 1080 by 2400 screen has ratio 2.222, so 2.333 / 2.222 gives about 1.05; at 1.778 the
    // quotient 1.312 is cut to 1.2.
    return std::clamp(RoundTo3(2560.0 / 1097.143) / resolution, 0.1f, 1.2f);
}

} // namespace Vorn::Common::Extensions
