/*
 * Writes the engine's app version into the text once, in Awake, if one was set by then.
 */
#include "ui/Widgets/VersionApplication.h"

#include "engine/appinfo/AppInfo.h"
#include "ui/Localization/Localized.h"

namespace Game::UI::Widgets {

void VersionApplication::Awake() {
    if (_version != nullptr) {
        _version->SetValue(Engine::AppInfo::Version());
    }
}

} // namespace Game::UI::Widgets
