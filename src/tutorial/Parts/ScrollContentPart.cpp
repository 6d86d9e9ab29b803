/*
 * Tweens a widget's vertical offset and finishes from the tween's completion callback, not from
 * StartTutorial itself.
 */
#include "tutorial/Parts/ScrollContentPart.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Core/UiElement.h"

namespace Game::Tutorial {

void ScrollContentPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _content = TutorialTargets::FindWidget(_contentId);
    if (_content == nullptr) {
        MissingTarget("no widget " + _contentId);
    }
}

void ScrollContentPart::StartTutorial() {
    UI::UiElement* content = _content;
    // The horizontal offset is read once and written back at each step, so only y moves: from 0 to
    // 120 at x = 8, halfway gives (8, 60).
    const float fromY = content->OffsetY(), toY = _targetPosition, x = content->OffsetX();
    // The tween runs on the part's own object, so it ends with the tutorial.
    Engine::Tweener::Of(GetGameObject())
        .Float(
            fromY, toY, _timeAction, Engine::Ease::InOutQuad,
            [content, x](float y) { content->SetOffset(x, y); }, [this] { FinishTutorial(); }, true);
}

} // namespace Game::Tutorial
