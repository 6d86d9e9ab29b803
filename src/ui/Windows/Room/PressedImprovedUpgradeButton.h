#pragma once
// The upgrade button held to repeat: a press shorter than 0.4 s upgrades once on release; held, it
// upgrades first at 0.4 s, then every 0.2 s, each wait 0.005 s shorter down to 0.005 s, and the
// release adds nothing. The repeat stops as soon as the button is off (money ran out, the maximum).
//
// Supports: PointerDown / PointerUp (the pointer on the button; the button's held state drives them),
// a click that came without a press (a script's or the keyboard's) upgrading once, so the hold and
// the click never both upgrade for one press; stopping on disable.
// Does not support: more than one upgrade per frame (a frame is the shortest wait).

#include "ui/Windows/Room/ImprovedUpgradeButton.h"

namespace Game::UI::Windows::Room {

class PressedImprovedUpgradeButton final : public ImprovedUpgradeButton {
public:
    static constexpr double FirstDelay = 0.4;             // seconds
    static constexpr double ClickInterval = 0.2;          // seconds
    static constexpr double MinimumClickInterval = 0.005; // seconds
    static constexpr double ClickIntervalOffset = 0.005;  // seconds

    void PointerDown();
    void PointerUp();
    bool IsButtonDown() const { return _isButtonDown; }

protected:
    void Update() override;
    void Disable() override { StopRepeat(); }
    void ListenToClicks() override;

private:
    void StopRepeat();
    void OnClicked();

    bool _isButtonDown = false;
    bool _isUpgraded = false; // a repeat upgrade happened during this press
    bool _repeating = false;
    double _held = 0;     // seconds since the press
    double _nextAt = 0;   // seconds since the press of the next repeat upgrade
    double _interval = 0; // seconds
    bool _pointerSeen = false;
};

} // namespace Game::UI::Windows::Room
