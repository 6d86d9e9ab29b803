#pragma once
// Shows the app's version through a localized text ("Version {0}") when created.

#include "engine/core/Behaviour.h"

namespace Game::UI {
class FormattedLocalizedTmp;
}

namespace Game::UI::Widgets {

class VersionApplication final : public Engine::Behaviour {
public:
    void SetVersionText(FormattedLocalizedTmp* version) { _version = version; }

protected:
    void Awake() override;

private:
    FormattedLocalizedTmp* _version = nullptr;
};

} // namespace Game::UI::Widgets
