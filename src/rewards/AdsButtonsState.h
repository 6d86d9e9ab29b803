#pragma once
// The reward button: its panel is shown while the button is enabled, and a press grants the reward
// at once (Watched(false); there are no ads to watch).
//
// Supports: the panel, the reward text (SetDescription), the watch button; WatchAds for code.
// Does not support: ads, failures to deliver a reward.

#include "ui/Widgets/AdsWatching.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Game::UI {
class ILocalizedText;
}
namespace Game::UI::Widgets {
class Button;
}

namespace Vorn::Ads::UI {

class AdsButtonsState final : public AdsWatching {
public:
    // Scene data; the button's click is wired at once.
    void Setup(Engine::GameObject* freeAdsPanel, Game::UI::ILocalizedText* freeAdsDescription,
               Game::UI::Widgets::Button* watchButton);
    void SetDescription(const std::string& description);
    void WatchAds();
    Vorn::Sink<bool>& Watched() override { return _watched; }

protected:
    void OnEnable() override;

private:
    Engine::GameObject* _freeAdsPanel = nullptr;
    Game::UI::ILocalizedText* _freeAdsDescription = nullptr;
    Game::UI::Widgets::Button* _watchButton = nullptr;
    Vorn::Event<bool> _watched;
    Vorn::ScopedConnection _click;
};

} // namespace Vorn::Ads::UI
