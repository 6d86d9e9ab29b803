#pragma once
// BuyRoomContentPart: the upgrade button comes back and the hand slides along it until the picked
// unit is bought. Before that the money is topped up to 1.5 times the unit's price, if it is below
// (money above is left alone). Skipped once the unit is bought.

#include "tutorial/Parts/RoomContentPart.h"

namespace Game::Tutorial {

class BuyRoomContentPart final : public RoomContentPart {
public:
    static constexpr double MoneyFactor = 1.5;

    void StartTutorial() override;
    const char* KindName() const override { return "BuyRoomContentPart"; }

protected:
    void OnDestroy() override;

private:
    void Done();

    Vorn::ScopedConnection _opened;
};

} // namespace Game::Tutorial
