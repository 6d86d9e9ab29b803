/*
 * Stores the selected sector for the window to show, looked up by id directly in the prison; a
 * null result makes the next Fill return early.
 */
#include "ui/Windows/Opening/PrisonSectorOpeningWindow.h"

#include "world_state/Core/BusinessState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"

namespace Game::UI::Windows::Opening {

void PrisonSectorOpeningWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    if (kind != Selectable::SelectionTarget::Sector || Business() == nullptr) {
        return;
    }
    Show(Business()->Prison().GetItem(id));
}

} // namespace Game::UI::Windows::Opening
