#pragma once
// Small helpers the room and opening windows share: the current language's text of a key (the key
// itself before a language is loaded), a filled format, and the icon that stands for a bonus type.

#include "ui/Localization/Localization.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Icons.h"
#include "world_state/Improved/ImprovedConfig.h"

#include <string>
#include <vector>

namespace Game::UI::Windows::Room {

inline std::string Tr(std::string_view key) {
    auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : std::string(key);
}

inline std::string TrFormat(std::string_view key, std::vector<FormatArg> values) {
    return TextFormat::Format(Tr(key), values);
}

inline Style::Icon IconFor(Improved::Data::ImprovedBonusType type) {
    using T = Improved::Data::ImprovedBonusType;
    switch (type) {
    case T::Energy:
        return Style::Icon::Energy;
    case T::Water:
        return Style::Icon::Water;
    case T::ProfitByPeriod:
    case T::ServiceProfit:
    case T::ProfitBonus:
        return Style::Icon::Money;
    case T::ServiceTime:
    case T::Flow:
        return Style::Icon::Timer;
    case T::Prestige:
        return Style::Icon::Prestige;
    case T::Null:
        return Style::Icon::Room;
    default:
        return Style::Icon::Prisoner; // the prisoners' needs
    }
}

} // namespace Game::UI::Windows::Room
