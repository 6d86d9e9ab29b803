/*
 * Turns the saved settings and the device language into one language number, treating absent
 * settings like the automatic mode.
 */
#include "ui/Localization/LanguageDeterminant.h"

#include "engine/appinfo/AppInfo.h"
#include "ui/Localization/Languages.h"
#include "ui/Settings/GameSettings.h"

namespace Game::UI {

int MobileLanguageDeterminant::DefaultLanguage() {
    const Game::Settings::GameSettings* settings = Game::Settings::GameSettings::Instance();
    if (settings == nullptr || settings->IsAutoLanguage()) {
        return static_cast<int>(Engine::AppInfo::DeviceLanguage());
    }
    const int language = settings->Language();
    if (IsSupportedLanguage(language)) {
        return language;
    }
    // Reached only because Belarusian is not in the supported list: a saved 3 becomes 30, where
    // other unknown numbers become 10.
    if (language == Belarusian) {
        return static_cast<int>(Languages::Russian);
    }
    return static_cast<int>(Languages::English);
}

} // namespace Game::UI
