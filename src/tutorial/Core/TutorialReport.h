#pragma once
// What the UI dump shows of the tutorial: whether it runs, the kind of its running part, the dialog's
// text as shown and what the hand points at, so a script can follow the tutorial from outside.

#include "ui/Core/UiDump.h"

namespace Game::Tutorial {

UI::TutorialDumpInfo ReportTutorial();
// Makes the UI dump ask ReportTutorial (once is enough; it reads the scene's tutorial when asked).
void RegisterTutorialReport();

} // namespace Game::Tutorial
