/*
 * Takes a fresh snapshot from the current root: the innermost running part gives the kind and
 * target, the overlay's dialog gives the text.
 */
#include "tutorial/Core/TutorialReport.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Overlay/TutorialOverlay.h"

namespace Game::Tutorial {

UI::TutorialDumpInfo ReportTutorial() {
    UI::TutorialDumpInfo info;
    const TutorialBeginner* root = TutorialBeginner::Current();
    if (root == nullptr || !root->IsActive()) {
        return info;
    }
    info.Active = true;
    const PartTutorial* running = root->RunningPart();
    // A sequence with no current part returns itself, so before the first part starts Active is
    // set while Part and Target are left alone.
    if (running != nullptr && running != root) {
        info.Part = running->KindName();
        info.Target = running->TargetId();
    }
    if (const TutorialOverlay* overlay = root->Overlay()) {
        info.Text = overlay->Dialog().ShownText();
        // False for a hint, which waits for no tap, though its words still fill Text.
        info.Dialog = overlay->Dialog().IsWaitingForPlayer();
    }
    return info;
}

void RegisterTutorialReport() {
    UI::SetTutorialDumpSource(&ReportTutorial);
}

} // namespace Game::Tutorial
