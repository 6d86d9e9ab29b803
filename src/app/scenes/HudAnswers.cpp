/*
 * Turns game events into HUD effects: money paid is played on the accrual display, while completed
 * missions and the bonus timer start pops. OnEnable subscribes to each source it finds and
 * OnDisable drops all of it, so the object can be switched off and on again. A missing source
 * silences only its own answers.
 */
#include "app/scenes/HudAnswers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/Bonuses/AdsBonuses.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"
#include "startup/Core/GameInfo.h"
#include "ui/Hud/ProfitAccrualDisplay.h"
#include "ui/Widgets/Animations.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Missions/GeneralMissions.h"

namespace Game::App {

void HudAnswers::OnEnable() {
    using Purchasing::Reward::RewardType;
    if (auto* rewards = Purchasing::Reward::RewardAccrual::Instance()) {
        _paid = rewards->Paid().Subscribe([this](RewardType type, double amount) {
            // Rewards of other types pass without an effect, as the display plays money only.
            if (_display != nullptr && type == RewardType::SoftCurrency) {
                _display->Play(amount, true);
            }
        });
    }
    // The window has paid the amount times the chosen multiplier by the time it says so.
    using UI::Windows::OfflineEarnings::OfflineEarningsWindow;
    for (auto* window : GetGameObject().GetRuntime().FindObjectsOfType<OfflineEarningsWindow>(true)) {
        // Money is read when the event fires, not when subscribing. With 500 earned and a
        // multiplier of 2, the display plays 1000.
        _connections.push_back(window->GotReward().Subscribe([this, window](int multiplier) {
            if (_display != nullptr) {
                _display->Play(window->Money() * multiplier, true);
            }
        }));
    }
    // A group keeps its one mission object as it moves on, so its completion is heard once per mission.
    Core::GameInfo* info = Core::GameInfo::Instance();
    if (info != nullptr && info->World() != nullptr) {
        for (auto& group : info->World()->Missions().GeneralMissions()) {
            _connections.push_back(group.Mission().Completed().Subscribe([this] { PopMissions(); }));
        }
    }
    if (auto* purchases = Purchasing::Purchases::Instance()) {
        auto& timer = purchases->AdsBonuses().TemporaryMoneyBonus().Timer();
        // Start and stop share one handler, so a full run of the bonus adds 2 to the pop count.
        _connections.push_back(timer.Started().Subscribe([this] { PopBonus(); }));
        _connections.push_back(timer.Stopped().Subscribe([this] { PopBonus(); }));
    }
}

void HudAnswers::OnDisable() {
    _paid.Disconnect();
    // OnEnable appends to this list, so without the clearing a second enabling would answer each
    // event twice.
    _connections.clear();
}

void HudAnswers::PopMissions() {
    // Counted before the null check, so the count tells of events heard, even when there is no
    // widget to pop.
    ++_missionPops;
    if (_missionsPop != nullptr) {
        _missionsPop->StartOnceAnimation();
    }
}

void HudAnswers::PopBonus() {
    ++_bonusPops;
    if (_bonusPop != nullptr) {
        _bonusPop->StartOnceAnimation();
    }
}

} // namespace Game::App
