#pragma once
// A plain window that blocks input and closes itself 5 s after it opened; closing it earlier stops
// the wait, and opening it again starts a fresh one.

#include "engine/routines/Routine.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows {

class BlockWindow final : public Window {
public:
    static constexpr double CloseAfterSeconds = 5.0;

    void Open() override;
    void Close() override;
    const char* TypeName() const override { return "BlockWindow"; }
    bool IsWaiting() const { return static_cast<bool>(_wait); }

private:
    Engine::Routine WaitAndClose();

    Engine::RoutineId _wait{};
};

} // namespace Game::UI::Windows
