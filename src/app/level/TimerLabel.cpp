/*
 * Passes a timer's text to the label, and drops it when none is set.
 */
#include "app/level/TimerLabel.h"

#include "engine/render/RenderComponents.h"

namespace Game::App::Level {

void TimerLabel::SetText(const std::string& text) {
    if (_label != nullptr) {
        _label->SetText(text);
    }
}

} // namespace Game::App::Level
