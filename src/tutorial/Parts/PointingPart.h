#pragma once
// PointingPart: the base of the parts that put the hand on something for the player to tap, with an
// optional hint (a text told in the dialog beside the hand while the part runs).
//
// Supports: pointing at a widget or a scene object, the hint, what the hand points at for the UI dump,
// a lost target: one that stays hidden for LostTargetTime while the part waits (its window was closed
// under it) logs why and ends the part, so the tutorial can always finish.
// Does not support: a part that points at two things.

#include "tutorial/Core/PartTutorial.h"

#include <string>

namespace Game::UI {
class UiElement;
}
namespace Game::TapOnField {
class Tappable;
}

namespace Game::Tutorial {

class BigDialog;
class Hand;

class PointingPart : public PartTutorial {
public:
    static constexpr double LostTargetTime = 3.0; // seconds

    void SetHand(Hand* hand) { _hand = hand; }
    // The hint told while the part runs (a language key; empty for none).
    void SetHint(BigDialog* dialog, std::string key) {
        _dialog = dialog;
        _hint = std::move(key);
    }
    std::string TargetId() const override;

protected:
    void PointAt(UI::UiElement* widget, std::string id);
    void PointAt(TapOnField::Tappable* object, std::string id);
    // Hand home, hint away.
    void Release();
    Hand* GetHand() const { return _hand; }
    // Called when the target stayed hidden too long; ends the part by default.
    virtual void OnTargetLost();
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHint();

    Hand* _hand = nullptr;
    BigDialog* _dialog = nullptr;
    std::string _hint;
    std::string _pointedId;
    bool _pointing = false;
    double _hiddenFor = 0; // seconds
};

} // namespace Game::Tutorial
