#include "app/scenes/HudAnswers.h"

#include "rewards/Reward/RewardAccrual.h"
#include "ui/Hud/ProfitAccrualDisplay.h"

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
}

void HudAnswers::OnDisable() {
    _paid.Disconnect();
}

} // namespace Game::App
