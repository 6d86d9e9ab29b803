/*
 * Tops up the money, brings the upgrade button back with the hand on it, and finishes when the
 * unit reports that it is open.
 */
#include "tutorial/Parts/BuyRoomContentPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Overlay/Hand.h"
#include "tutorial/Parts/MoneyTopUp.h"
#include "ui/Widgets/Button.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::Tutorial {

void BuyRoomContentPart::StartTutorial() {
    // A price of 200 gives a floor of 300.
    TopUpMoney(Context() != nullptr ? Context()->World : nullptr,
               MoneyFactor * TargetState()->Upgradable().UpgradePrice().Value());
    UpgradeButton()->GetGameObject().SetActive(true);
    PointAt(UpgradeButton(), UpgradeButtonId);
    if (GetHand() != nullptr) {
        GetHand()->PlaySlide();
    }
    _opened = TargetState()->OpenChanged().Subscribe([this](bool open) {
        if (open) {
            Done();
        }
    });
}

void BuyRoomContentPart::Done() {
    // Disconnecting first keeps a second open event from finishing the part twice.
    _opened.Disconnect();
    Release();
    FinishTutorial();
}

void BuyRoomContentPart::OnDestroy() {
    _opened.Disconnect();
    PointingPart::OnDestroy();
}

} // namespace Game::Tutorial
