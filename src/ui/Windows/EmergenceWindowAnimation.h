#pragma once
// A window that fades in and out over 0.275 s.

#include "ui/Windows/WindowAnimation.h"

namespace Game::UI::Windows {

class EmergenceWindowAnimation final : public WindowAnimation {
public:
    static constexpr double FadeTime = 0.275;

protected:
    double CallbackTime(bool) const override { return FadeTime; }
    void Apply(bool opening, double seconds) override;
};

} // namespace Game::UI::Windows
