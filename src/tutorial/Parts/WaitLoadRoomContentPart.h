#pragma once
// WaitLoadRoomContentPart: waits until the room window's list is loaded (one frame after it is shown),
// then takes every tap for a short pause (0.25 s by default) so a tap meant for the window's opening
// does not land on a card; completes when the pause ends.

#include "tutorial/Parts/WindowPart.h"

namespace Game::UI::Windows::Room {
class RoomContentDisplay;
}

namespace Game::Tutorial {

class WaitLoadRoomContentPart final : public WindowPart {
public:
    static constexpr double DefaultPauseTime = 0.25; // seconds

    WaitLoadRoomContentPart() { SetWindow("RoomWindow"); }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }
    void SetPauseTime(double seconds) { _pauseTime = seconds; }

    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "WaitLoadRoomContentPart"; }

protected:
    void OnDestroy() override;

private:
    void Pause();
    Engine::Routine Pausing();

    Engine::GameObject* _blockPanel = nullptr;
    double _pauseTime = DefaultPauseTime;
    UI::Windows::Room::RoomContentDisplay* _roomContentDisplay = nullptr;
    Vorn::ScopedConnection _loaded;
};

} // namespace Game::Tutorial
