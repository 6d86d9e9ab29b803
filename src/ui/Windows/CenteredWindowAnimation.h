#pragma once
// A centred window that pops: open fades in over 0.2 s while the panel grows from 0.5 to 1.05 in
// 0.15 s and settles to 1 in 0.045 s (done at 0.195 s); close fades out over 0.2 s while it swells
// to 1.05 in 0.045 s and shrinks to 0.5 in 0.15 s.

#include "ui/Windows/WindowAnimation.h"

namespace Game::UI::Windows {

class CenteredWindowAnimation final : public WindowAnimation {
public:
    static constexpr double FadeTime = 0.2;
    static constexpr double GrowTime = 0.15;
    static constexpr double SettleTime = 0.045;

protected:
    double CallbackTime(bool) const override { return GrowTime + SettleTime; }
    double EndTime(bool) const override { return FadeTime; }
    void Apply(bool opening, double seconds) override;
};

} // namespace Game::UI::Windows
