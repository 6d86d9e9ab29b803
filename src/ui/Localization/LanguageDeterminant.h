#pragma once
// Which language the game shows when nothing else decides: the device's in automatic mode, otherwise
// the player's saved choice.
//
// Supports: GetDefaultLanguage, a language number. MobileLanguageDeterminant (the one the scenes use;
// the name is the designers') reads the desktop's language through AppInfo (SDL's preferred
// locales, then the locale variables; a locale nobody can map counts as English).
// Does not support: asking the player.

#include "engine/core/Behaviour.h"

namespace Game::UI {

class LanguageDeterminant : public Engine::Behaviour {
public:
    virtual int GetDefaultLanguage() const = 0;
};

class MobileLanguageDeterminant final : public LanguageDeterminant {
public:
    // Automatic: the device language unchanged (it may have no file; loading falls back to English).
    // Manual: the saved language when supported, Russian for Belarusian, English for anything else.
    int GetDefaultLanguage() const override { return DefaultLanguage(); }
    static int DefaultLanguage();
};

} // namespace Game::UI
