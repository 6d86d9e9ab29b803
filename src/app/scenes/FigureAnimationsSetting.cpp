/*
 * Binds the animator handler to the animations toggle of the settings. OnEnable subscribes to the
 * loaded event and also binds settings that are already there, so either order works; without a
 * handler, Bind does nothing.
 */
#include "app/scenes/FigureAnimationsSetting.h"

#include "movement/Visitors/VisitorAnimation.h"
#include "ui/Settings/GameSettings.h"

namespace Game::App {

void FigureAnimationsSetting::OnEnable() {
    _loaded = Settings::GameSettings::Loaded().Subscribe([this](Settings::GameSettings& s) { Bind(s); });
    if (Settings::GameSettings::IsLoaded()) {
        if (auto* settings = Settings::GameSettings::Instance()) {
            Bind(*settings);
        }
    }
}

void FigureAnimationsSetting::OnDisable() {
    _loaded.Disconnect();
}

void FigureAnimationsSetting::Bind(Settings::GameSettings& settings) {
    if (_handler != nullptr) {
        _handler->BindToggle(settings.Animations());
    }
}

} // namespace Game::App
