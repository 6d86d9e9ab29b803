#pragma once
// Fits a UI rectangle to the screen's safe area (phone notches and rounded corners).
//
// Supports: anchors from the safe area when the object is created (lower-left = safe minimum over the
// screen size; the right inset is widened to the left one when smaller, so the layout stays centred),
// and one shared bottom offset that every live rectangle follows (SetOffset fires OffsetChanged).
// The safe area's y minimum is read as measured from the bottom edge. On a desktop window the safe
// area is the whole screen and the anchors are (0, 0) to (1, 1).
// Does not support: following a safe area that changes after creation (rotation).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Extensions/Vector2.h"

namespace Vorn::Common::Extensions {

class SafeAreaResolution final : public Engine::Behaviour {
public:
    static void SetOffset(float heightOffset);
    static float HeightOffset() { return _heightOffset; }
    static Vorn::Sink<float>& OffsetChanged() { return _offsetChanged; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    float BottomOffset() const { return _bottomOffset; } // pixels

protected:
    void Awake() override;
    void OnDestroy() override { _connection.Disconnect(); }

private:
    static inline float _heightOffset = 0.0f;
    static inline Vorn::Event<float> _offsetChanged;

    Vector2 _anchorMin;
    Vector2 _anchorMax{1.0f, 1.0f};
    float _bottomOffset = 0.0f;
    Vorn::ScopedConnection _connection;
};

// The scale that keeps designer-sized UI items readable on tall screens (the UI applies it).
class AspectRatioStretching {
public:
    // Screen height ÷ width, computed once.
    static float Resolution();
    // (2560 ÷ 1097.143, to 3 decimals) ÷ (resolution, to 3 decimals), clamped to 0.1 … 1.2.
    static float ScaleFor(float resolution);
    static float Scale() { return ScaleFor(Resolution()); }
};

} // namespace Vorn::Common::Extensions
