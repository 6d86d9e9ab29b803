/*
 * Passes each text on to its label, dropping it while none is set.
 */
#include "world_view/TimerLabel.h"

#include "engine/render/RenderComponents.h"

namespace Game::WorldView {

void TimerLabel::SetText(const std::string& text) {
    if (_label != nullptr) {
        _label->SetText(text);
    }
}

} // namespace Game::WorldView
