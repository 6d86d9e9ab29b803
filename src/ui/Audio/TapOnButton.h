#pragma once
// TapOnButton: the click every button makes when the pointer goes down on it, through Audio (so the
// sound switch applies).
//
// Supports: every interactable button of the interface (toggles and switches are buttons here),
// while this behaviour is enabled; the click clip, by default the sound list's Click.
// Does not support: clicks made by code (Button::Click) - they have no pointer.

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <memory>

namespace Game::Sounds {

class TapOnButton final : public Engine::Behaviour {
public:
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip) { _clip = std::move(clip); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Engine::AudioClip> _clip;
    Vorn::ScopedConnection _pointerDown;
};

} // namespace Game::Sounds
