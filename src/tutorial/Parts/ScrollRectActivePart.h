/*
 * Looks up a scroll view by id in Init and applies the stored flag to it in StartTutorial.
 * SetScrollRect must therefore come before Init, and Init before StartTutorial.
 */
#pragma once
// ScrollRectActivePart: switches a scroll view's scrolling on or off; completes at once.

#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Widgets/ScrollView.h"

#include <string>

namespace Game::Tutorial {

class ScrollRectActivePart final : public PartTutorial {
public:
    void SetScrollRect(std::string id, bool isActive) {
        _scrollRectId = std::move(id);
        _isActive = isActive;
    }
    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        _scrollRect = TutorialTargets::FindWidgetOf<UI::Widgets::ScrollView>(_scrollRectId);
        if (_scrollRect == nullptr) {
            MissingTarget("no scroll view " + _scrollRectId);
        }
    }
    void StartTutorial() override {
        // The setting is not restored when the part ends; turning it back takes another part with
        // the opposite flag.
        _scrollRect->SetScrollEnabled(_isActive);
        FinishTutorial();
    }
    const char* KindName() const override { return "ScrollRectActivePart"; }

private:
    std::string _scrollRectId;
    bool _isActive = true;
    UI::Widgets::ScrollView* _scrollRect = nullptr;
};

} // namespace Game::Tutorial
