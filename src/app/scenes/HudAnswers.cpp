#include "app/scenes/HudAnswers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/Reward/RewardAccrual.h"
#include "ui/Hud/ProfitAccrualDisplay.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"

namespace Game::App {

void HudAnswers::OnEnable() {
    using Purchasing::Reward::RewardType;
    if (auto* rewards = Purchasing::Reward::RewardAccrual::Instance()) {
        _paid = rewards->Paid().Subscribe([this](RewardType type, double amount) {
            if (_display != nullptr && type == RewardType::SoftCurrency) {
                _display->Play(amount, true);
            }
        });
    }
    // The window has paid the amount times the chosen multiplier by the time it says so.
    using UI::Windows::OfflineEarnings::OfflineEarningsWindow;
    for (auto* window : GetGameObject().GetRuntime().FindObjectsOfType<OfflineEarningsWindow>(true)) {
        _offline.push_back(window->GotReward().Subscribe([this, window](int multiplier) {
            if (_display != nullptr) {
                _display->Play(window->Money() * multiplier, true);
            }
        }));
    }
}

void HudAnswers::OnDisable() {
    _paid.Disconnect();
    _offline.clear();
}

} // namespace Game::App
