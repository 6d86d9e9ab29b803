#pragma once
// WindowPart: the base of the parts that act on a window named by its id ("RoomWindow"); a window that
// is not in the scene makes the part skipped.

#include "tutorial/Core/PartTutorial.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Windows/Window.h"

#include <string>

namespace Game::Tutorial {

class WindowPart : public PartTutorial {
public:
    void SetWindow(std::string id) { _windowId = std::move(id); }
    const std::string& WindowId() const { return _windowId; }

    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        _window = TutorialTargets::FindWindow(_windowId);
        if (_window == nullptr) {
            MissingTarget("no window " + _windowId);
        }
    }

protected:
    UI::Windows::Window* GetWindow() const { return _window; }

private:
    std::string _windowId;
    UI::Windows::Window* _window = nullptr;
};

} // namespace Game::Tutorial
