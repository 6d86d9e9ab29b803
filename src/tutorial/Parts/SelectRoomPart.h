#pragma once
// SelectRoomPart: selects a room as a tap on it would (its opening window, or its room window when it
// is open, with the camera flight); completes at once.

#include "camera_input/Selectable/RoomSelectable.h"
#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Core/TutorialTargets.h"

#include <string>

namespace Game::Tutorial {

class SelectRoomPart final : public PartTutorial {
public:
    void SetSelectable(std::string id) { _selectableId = std::move(id); }
    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        _selectable = TutorialTargets::FindRoomSelectable(_selectableId);
        if (_selectable == nullptr) {
            MissingTarget("no room to select at " + _selectableId);
        }
    }
    void StartTutorial() override {
        _selectable->Select();
        FinishTutorial();
    }
    const char* KindName() const override { return "SelectRoomPart"; }

private:
    std::string _selectableId;
    Selectable::RoomSelectable* _selectable = nullptr;
};

} // namespace Game::Tutorial
