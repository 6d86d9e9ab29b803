/*
 * Starts a dialog and finishes the part when that dialog ends.
 */
#include "tutorial/Parts/BigDialogPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Dialogs/BigDialog.h"

namespace Game::Tutorial {

void BigDialogPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    if (_bigDialog == nullptr) {
        MissingTarget("there is no dialog");
    }
}

void BigDialogPart::StartTutorial() {
    // Subscribed before Show, so an end that comes during Show is not missed.
    _ended = _bigDialog->Ended().Subscribe([this] {
        _ended.Disconnect();
        FinishTutorial();
    });
    _bigDialog->Show(_dialogData);
}

} // namespace Game::Tutorial
