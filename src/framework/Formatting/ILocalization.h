#pragma once
// The localized-text lookup that framework formatting reads its unit texts through.
//
// Supports: one process-wide current localization, read at each use so a language switch shows at
// once; a default that answers every key with the key itself (until the game's localization is set).
// Does not support: loading languages (the game's localization does that and registers itself here).

#include <string>
#include <string_view>

namespace Vorn {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual std::string GetValue(std::string_view key) const = 0;

    // The localization in use; the key-echoing default unless one was set.
    static const ILocalization& Current();
    // nullptr restores the default. The caller keeps ownership and resets it before it goes away.
    static void SetCurrent(const ILocalization* localization);
};

} // namespace Vorn
