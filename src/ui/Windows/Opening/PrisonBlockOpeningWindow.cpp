/*
 * Points the window at the block a selection names: the id is looked up sector by sector through
 * the prison, and the block found is stored for the next Fill.
 */
#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"

#include "world_state/Core/BusinessState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"

namespace Game::UI::Windows::Opening {

void PrisonBlockOpeningWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    if (kind != Selectable::SelectionTarget::Block || Business() == nullptr) {
        return;
    }
    for (auto& sector : Business()->Prison()) {
        if (auto* block = sector.GetItem(id)) {
            Show(block);
        }
    }
}

} // namespace Game::UI::Windows::Opening
