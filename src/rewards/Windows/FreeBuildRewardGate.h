#pragma once
// FreeBuildRewardGate: keeps an opening window's free reward button to the shared wait between two
// free rewards (Bonuses::FreeBuildReward): off while it runs, saying when the reward is free again,
// and a press starts it.
//
// Supports: any reward button with an IAdsWatching (the scene's AdsButtonsState on the window's panel).
// Does not support: a reward without the shared wait.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::UI::Widgets {
class Button;
}
namespace Vorn::Ads::UI {
class IAdsWatching;
}

namespace Game::Purchasing::Bonuses {
class FreeBuildReward;
}

namespace Game::Purchasing::UI::Windows {

class FreeBuildRewardGate final : public Engine::Behaviour {
public:
    void Setup(Bonuses::FreeBuildReward* reward, Game::UI::Widgets::Button* button,
               Vorn::Ads::UI::IAdsWatching* watching);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();

    Bonuses::FreeBuildReward* _reward = nullptr;
    Game::UI::Widgets::Button* _button = nullptr;
    Vorn::Ads::UI::IAdsWatching* _watching = nullptr;
    Vorn::ScopedConnection _watched;
    int _shownSeconds = -1;
};

} // namespace Game::Purchasing::UI::Windows
