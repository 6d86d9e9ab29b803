#pragma once
// BuyRoom: the steps that buy a room. Skipped when the room is open or being built; run again while
// it is neither after its last step. Before its steps
// run the money is topped up to 1.5 times the price of the room's own improvement at its level (the
// value the buy steps were tuned with), if it is below; money above is left alone.
//
// A room whose opening price is above that (a script and content that do not agree, which the script
// loader reports) gets its opening price instead, so the player can always buy it.

#include "tutorial/Core/SequenceTutorial.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Tutorial {

class BuyRoom final : public SequenceTutorial {
public:
    static constexpr double MoneyFactor = 1.5;

    void SetRoom(int roomId) { _roomId = roomId; }
    int RoomId() const { return _roomId; }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    const char* KindName() const override { return "BuyRoom"; }

protected:
    bool RunsAgainUntilDone() const override { return true; }

private:
    int _roomId = 0;
    Core::World::Rooms::RoomState* _room = nullptr;
};

} // namespace Game::Tutorial
