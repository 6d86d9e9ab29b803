/*
 * Connects a reward button to its panel and text; a press runs WatchAds, which raises the watched
 * event with false straight away. Setup and OnEnable both show the panel, so it appears whichever
 * of them runs first.
 */
#include "rewards/AdsButtonsState.h"

#include "engine/core/GameObject.h"
#include "ui/Localization/Localized.h"
#include "ui/Widgets/Button.h"

namespace Vorn::Ads::UI {

void AdsButtonsState::Setup(Engine::GameObject* freeAdsPanel, Game::UI::ILocalizedText* freeAdsDescription,
                            Game::UI::Widgets::Button* watchButton) {
    _freeAdsPanel = freeAdsPanel;
    _freeAdsDescription = freeAdsDescription;
    _watchButton = watchButton;
    // Drops the click of an earlier Setup, so a second call with a null button leaves no old
    // button wired.
    _click.Disconnect();
    if (watchButton != nullptr) {
        _click = watchButton->Clicked().Subscribe([this] { WatchAds(); });
    }
    if (_freeAdsPanel != nullptr && IsActiveAndEnabled()) {
        _freeAdsPanel->SetActive(true);
    }
}

void AdsButtonsState::OnEnable() {
    if (_freeAdsPanel != nullptr) {
        _freeAdsPanel->SetActive(true);
    }
}

void AdsButtonsState::SetDescription(const std::string& description) {
    if (_freeAdsDescription != nullptr) {
        _freeAdsDescription->SetText(description);
    }
}

void AdsButtonsState::WatchAds() {
    _watched.Invoke(false);
}

} // namespace Vorn::Ads::UI
