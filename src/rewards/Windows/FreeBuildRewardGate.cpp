/*
 * Keeps one reward button in step with a shared reward, polled each frame: interactable while the
 * reward is ready, otherwise off with the remaining wait as its reason. A watched event takes the
 * reward and refreshes the button at once. Setup and OnEnable may come in either order, since both
 * subscribe, and the connection lasts only while the component is enabled.
 */
#include "rewards/Windows/FreeBuildRewardGate.h"

#include "framework/Formatting/TimeConvertor.h"
#include "rewards/Bonuses/FreeBuildReward.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Widgets/AdsWatching.h"
#include "ui/Widgets/Button.h"

#include <cmath>

namespace Game::Purchasing::UI::Windows {

namespace {
std::string Tr(const char* key, Game::UI::FormatArg value) {
    auto* localization = Game::UI::Localization::Instance();
    const Game::UI::FormatArg values[] = {std::move(value)};
    return Game::UI::TextFormat::Format(
        localization != nullptr ? localization->GetValue(key) : std::string(key), values);
}
} // namespace

void FreeBuildRewardGate::Setup(Bonuses::FreeBuildReward* reward, Game::UI::Widgets::Button* button,
                                Vorn::Ads::UI::IAdsWatching* watching) {
    _reward = reward;
    _button = button;
    _watching = watching;
    _shownSeconds = -1;
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void FreeBuildRewardGate::Subscribe() {
    // Disconnects first, so a source replaced by null in Setup is let go as well.
    _watched.Disconnect();
    if (_watching != nullptr && _reward != nullptr) {
        _watched = _watching->Watched().Subscribe([this](bool) {
            _reward->Take();
            Update();
        });
    }
}

void FreeBuildRewardGate::OnEnable() {
    Subscribe();
    _shownSeconds = -1;
    Update();
}

void FreeBuildRewardGate::OnDisable() {
    _watched.Disconnect();
}

void FreeBuildRewardGate::Update() {
    if (_reward == nullptr || _button == nullptr) {
        return;
    }
    const bool ready = _reward->IsReady();
    _button->SetInteractable(ready);
    // Rounded up, so a wait of 0.2 s still shows as 1 and not as 0.
    const int seconds = ready ? 0 : static_cast<int>(std::ceil(_reward->SecondsLeft()));
    // The reason is formatted only when the whole second changes; the -1 set in OnEnable forces a
    // fresh text.
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _button->SetDisabledReason(ready ? std::string()
                                         : Tr(Game::UI::Loc("opening.reward_wait"),
                                              Vorn::Time::TimeConvertor::GetStringTime(seconds)));
    }
}

} // namespace Game::Purchasing::UI::Windows
