/*
 * Turns each payment into a short flight of text across the screen, timed by the real clock.
 * Listen and the enable hooks manage the subscription, whose events reach Play; Play queues a
 * flight, and OnDraw moves it, draws it and reports its landing. Finished flights are removed
 * while drawing, so without draws the list is held down only by the cap in Play.
 */
#include "ui/Hud/ProfitAccrualDisplay.h"

#include "engine/time/Time.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Style/TextDraw.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Animations.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Game::UI::Hud {

void ProfitAccrualDisplay::Listen(Vorn::Sink<double>* accrued) {
    // Read before the old subscription is dropped. While the display is inactive only the pointer
    // is stored, and OnEnable subscribes later.
    const bool listening = IsActiveAndEnabled();
    OnDisable();
    _accrued = accrued;
    if (listening) {
        OnEnable();
    }
}

void ProfitAccrualDisplay::OnEnable() {
    if (_accrued != nullptr) {
        _onAccrued = _accrued->Subscribe([this](double amount) { Play(amount); });
    }
}

void ProfitAccrualDisplay::OnDisable() {
    _onAccrued.Disconnect();
}

void ProfitAccrualDisplay::Play(double amount, bool coins) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) {
        return;
    }
    if (_flights.size() >= MaxFlights) {
        _flights.erase(_flights.begin());
    }
    // Built by append: GCC 12's -Wrestrict misfires on "+" + std::string at -O2.
    std::string text = "+";
    text += Vorn::ScientificNotation::ToScnString(amount);
    _flights.push_back({std::move(text), Engine::Time::RealtimeSinceStartup(), coins, false});
    ++_plays;
}

// Counts by age, not by list size, because a finished flight stays in the list until a later draw
// removes it.
int ProfitAccrualDisplay::Flying() const {
    const double now = Engine::Time::RealtimeSinceStartup();
    return int(std::count_if(_flights.begin(), _flights.end(),
                             [now](const Flight& f) { return now - f.Start < Seconds; }));
}

void ProfitAccrualDisplay::OnDraw(DrawContext& context, const ScreenRect&) {
    const double now = Engine::Time::RealtimeSinceStartup();
    // Age alone isn't enough: a flight that ended between two draws must survive until the loop
    // below has marked it landed, or its pulse would be lost. The next draw then removes it.
    std::erase_if(_flights, [now](const Flight& f) { return now - f.Start >= Seconds && f.Landed; });
    if (_flights.empty() || context.List == nullptr) {
        return;
    }
    const float s = context.Scale;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // From a little above the middle of the field to the money's number.
    const float fromX = screen.x * 0.5f, fromY = screen.y * 0.45f;
    // This fixed target serves while the money element is unset or its last rectangle has no
    // width.
    float toX = 140 * s, toY = 40 * s;
    if (_money != nullptr && _money->LastScreenRect().W > 0) {
        const ScreenRect& money = _money->LastScreenRect();
        toX = money.X + money.W * 0.55f;
        toY = money.CenterY();
    }
    for (Flight& flight : _flights) {
        const float t = float(std::clamp((now - flight.Start) / Seconds, 0.0, 1.0));
        if (t >= 1.0f) {
            if (!flight.Landed) {
                flight.Landed = true;
                if (_animation != nullptr) {
                    _animation->StartOnceAnimation(); // the money's pill answers the landing
                }
            }
            continue;
        }
        // A quarter of the way through, t = 0.25 gives 0.0625 * 2.5, about 0.156, so the start is
        // slow.
        const float e = t * t * (3 - 2 * t); // ease in and out
        // A gentle arc up and over to the money.
        const float x = fromX + (toX - fromX) * e;
        // Screen y grows downwards, so subtracting the sine lifts the path, by 40 scaled pixels at
        // e = 0.5 and by about nothing at either end.
        const float y = fromY + (toY - fromY) * e - std::sin(e * 3.14159f) * 40 * s;
        // Opaque for the first three quarters, then a linear fade: t = 0.9 gives 0.4.
        const float alpha = context.Alpha * (t < 0.75f ? 1.0f : (1.0f - t) / 0.25f);
        if (flight.Coins) {
            for (int k = 0; k < 3; ++k) {
                // The coins trail the text by 0.08, 0.16 and 0.24 of the path. The floor of 0
                // keeps them at the start until their turn: at e = 0.1 only the first has moved.
                const float lag = std::max(0.0f, e - 0.08f * float(k + 1));
                const float cx = fromX + (toX - fromX) * lag;
                const float cy = fromY + (toY - fromY) * lag - std::sin(lag * 3.14159f) * 40 * s + 10 * s;
                context.List->AddCircleFilled(ImVec2(cx, cy), 7 * s, Style::Packed(0xC8961E, alpha));
                context.List->AddCircleFilled(ImVec2(cx, cy), 5 * s,
                                              Style::Packed(Style::Palette::Reward, alpha));
            }
        }
        const ScreenRect box{x - 90 * s, y - 16 * s, 180 * s, 32 * s};
        const ScreenRect shadow{box.X + 2 * s, box.Y + 2 * s, box.W, box.H};
        Style::DrawText(context.List, flight.Text, Style::TextStyle::HudNumber, s, shadow, 0x000000,
                        alpha * 0.35f, Style::Align::Center, false);
        Style::DrawText(context.List, flight.Text, Style::TextStyle::HudNumber, s, box,
                        Style::Palette::Reward, alpha, Style::Align::Center, false);
    }
}

} // namespace Game::UI::Hud
