#pragma once
// TapObjectPart: the hand pulses on a scene object on the field (a room's building site, a block)
// until the player taps it and a window opens for it. Skipped while one of those windows is open or
// opening already (the game opened it itself, as after a build).

#include "tutorial/Parts/PointingPart.h"

#include <string>
#include <vector>

namespace Game::TapOnField {
class Tappable;
}
namespace Game::UI::Windows {
class Window;
}

namespace Game::Tutorial {

class TapObjectPart final : public PointingPart {
public:
    void SetTarget(std::string id) { _targetId = std::move(id); }
    const std::string& ObjectId() const { return _targetId; }
    // The windows a tap on the object opens (by id).
    void SetWindows(std::vector<std::string> ids) { _windowIds = std::move(ids); }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    const char* KindName() const override { return "TapObjectPart"; }

protected:
    void OnDestroy() override;

private:
    void Done();

    std::string _targetId;
    std::vector<std::string> _windowIds;
    TapOnField::Tappable* _tappable = nullptr;
    std::vector<UI::Windows::Window*> _windows;
    std::vector<Vorn::ScopedConnection> _opening;
};

} // namespace Game::Tutorial
