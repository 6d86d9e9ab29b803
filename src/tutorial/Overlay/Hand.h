#pragma once
// Hand: the pointing hand the parts put on what the player must tap: a widget (a button, a card of a
// list) or a scene object (a room on the field). It follows its target on screen every frame (windows
// still scaling in, a camera still flying) and plays one of three motions: a pulse (1.1 and back,
// 0.3 s each way), a slide (100 units to the right and back, 0.6 s each way) or a bob (50 units down
// and back, 0.4 s each way), all with quadratic ease-in-out, repeated until stopped.
//
// Supports: SetParent (to a widget or a scene object), ReturnToParent (hidden, motion stopped, scale 1),
// StayParent (it stays where its target is: it keeps following it, never leaving with it), the
// target's rectangle on screen (the block panel's hole) and its id (the UI dump).
// Does not support: two targets at once.

#include "engine/core/Behaviour.h"
#include "ui/Core/UiElement.h"

#include <optional>
#include <string>

namespace Game::TapOnField {
class Tappable;
}
namespace Game::UI::Tutorial {
class HandPointer;
}

namespace Game::Tutorial {

class Hand final : public Engine::Behaviour {
public:
    enum class Motion { None, Pulse, Slide, Bob };

    void SetPointer(UI::Tutorial::HandPointer* pointer) { _icon = pointer; }
    UI::Tutorial::HandPointer* Pointer() const { return _icon; }

    void SetParent(UI::UiElement* target, std::string targetId);
    void SetParent(TapOnField::Tappable* target, std::string targetId);
    void ReturnToParent();
    void StayParent() { _stays = true; }
    void PlayAnimation() { Play(Motion::Pulse); }
    void PlaySlide() { Play(Motion::Slide); }
    void PlayBob() { Play(Motion::Bob); }
    void StopAnimation() { Play(Motion::None); }

    bool IsShown() const { return _widget != nullptr || _tappable != nullptr; }
    const std::string& TargetId() const { return _targetId; }
    Motion CurrentMotion() const { return _motion; }
    // Where the target lies on screen now (empty while it is hidden or the hand is home).
    std::optional<UI::ScreenRect> TargetRect() const;
    // The target is there to be tapped (its object active), whether or not it was drawn yet.
    bool TargetAvailable() const;

protected:
    void LateUpdate() override;

private:
    void Play(Motion motion);

    UI::Tutorial::HandPointer* _icon = nullptr;
    UI::UiElement* _widget = nullptr;
    TapOnField::Tappable* _tappable = nullptr;
    std::string _targetId;
    Motion _motion = Motion::None;
    double _elapsed = 0; // seconds into the motion
    bool _stays = false;
};

} // namespace Game::Tutorial
