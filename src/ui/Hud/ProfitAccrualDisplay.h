#pragma once
// ProfitAccrualDisplay: the answer to money coming in (the prisoners' payment, a reward collected):
// "+amount" rising from the prison (the middle of the screen) to the HUD's money and fading as it
// lands, with coins along its way for a reward, and the money's pill pulsing once (a ScaleAnimation).
// The HUD's number and the UI dump show the true value at once; this only shows the way there.
//
// Supports: Listen (while enabled, each event plays once), Play, at most Seconds long and at most
// MaxFlights at once (the oldest goes first); drawn only when the interface is drawn, so a headless
// frame records nothing and pays nothing.
// Does not support: sounds (GameSounds plays those), taps (the prison under it stays tappable).

#include "framework/Events/Event.h"
#include "ui/Core/UiElement.h"

#include <string>
#include <vector>

namespace Vorn::Animations {
class ScaleAnimation;
}

namespace Game::UI::Hud {

class ProfitAccrualDisplay final : public UiElement {
public:
    static constexpr double Seconds = 0.4; // real seconds from the prison to the money
    static constexpr std::size_t MaxFlights = 4;

    // The HUD's money value the amounts fly to, and the animation played once as each lands on it.
    void Setup(UiElement* money, Vorn::Animations::ScaleAnimation* animation) {
        _money = money;
        _animation = animation;
    }
    // The payments to answer (the sink must outlive the display, or be let go with Listen(nullptr)).
    void Listen(Vorn::Sink<double>* accrued);
    // `coins`: a reward collected (coins fly with the amount).
    void Play(double amount, bool coins = false);
    int PlayCount() const { return _plays; }
    // Flights under way now, by real time.
    int Flying() const;

    const char* Kind() const override { return "effect"; }
    bool BlocksPointer() const override { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    struct Flight {
        std::string Text;
        double Start = 0; // real seconds since start-up
        bool Coins = false;
        bool Landed = false;
    };

    UiElement* _money = nullptr;
    Vorn::Animations::ScaleAnimation* _animation = nullptr;
    Vorn::Sink<double>* _accrued = nullptr;
    Vorn::ScopedConnection _onAccrued;
    std::vector<Flight> _flights;
    int _plays = 0;
};

} // namespace Game::UI::Hud
