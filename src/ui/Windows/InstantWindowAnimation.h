#pragma once
// A window that appears and goes at once: the callback comes inside Open and Close.

#include "ui/Windows/WindowAnimation.h"

namespace Game::UI::Windows {

class InstantWindowAnimation final : public WindowAnimation {
protected:
    double CallbackTime(bool) const override { return 0; }
    void Apply(bool, double) override {}
    bool UsesBlockPanel() const override { return false; }
};

} // namespace Game::UI::Windows
