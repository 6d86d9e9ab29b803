/*
 * Builds the value, increase and energy texts of one unit and redraws them when the unit changes.
 * Set binds the unit, picks the metric record and subscribes; each signal then runs Show, which
 * rebuilds both lines from the current state, so the order of signals does not matter. The static
 * text methods use nothing but their arguments. The bound unit is held by plain pointer and must
 * stay alive until Disable or the next Set.
 */
#include "ui/Windows/Room/ImprovementStateDisplay.h"

#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Formatting/TimeConvertor.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Improved/ImprovedState.h"

#include <cmath>

namespace Game::UI::Windows::Room {

namespace {

using Improved::Data::ImprovedBonusType;
using Vorn::ScientificNotation::ToScnString;

// Plain goes through NumberText, Abbreviated through ToScnString with the metric's digits, and
// Other through ToScnString with 0 digits. Level is a pair of counts and has no increase text.
enum class Form { Plain, Abbreviated, Time, Percent, Level, Other };

// ValueText and IncreaseText both choose their form here, so a value and its increase always
// match. A bonus type added without a case falls to Other, whose increase has neither a plus sign
// nor a colour.
Form FormOf(ImprovedBonusType type) {
    switch (type) {
    case ImprovedBonusType::Null: // a renovation gives no bonus of its own: its level is what it has
        return Form::Level;
    case ImprovedBonusType::Energy:
    case ImprovedBonusType::Water:
    case ImprovedBonusType::Food:
    case ImprovedBonusType::Health:
    case ImprovedBonusType::Mood:
    case ImprovedBonusType::Hygiene:
    case ImprovedBonusType::Security:
    case ImprovedBonusType::Cleanliness:
    case ImprovedBonusType::Prestige:
        return Form::Plain;
    case ImprovedBonusType::ProfitByPeriod:
    case ImprovedBonusType::ServiceProfit:
    case ImprovedBonusType::Flow:
        return Form::Abbreviated;
    case ImprovedBonusType::ServiceTime:
        return Form::Time;
    case ImprovedBonusType::ProfitBonus:
        return Form::Percent;
    default:
        return Form::Other;
    }
}

std::string Duration(double seconds) {
    return Vorn::Time::TimeConvertor::ToString(seconds, Vorn::Time::TimeFormat::UpToTwoValuesWithText);
}

// A change of the interaction time per level is mostly a fraction of a second taken off: shown with
// its sign, in seconds below one.
std::string SignedDuration(double seconds) {
    // The formatters get the size alone and the sign is put in front: -0.25 becomes "-" and the
    // number 0.25 with the short second unit, while -90 becomes "-" and the duration of 90
    // seconds. Zero takes the plus sign.
    const double size = std::fabs(seconds);
    const std::string sign = seconds < 0 ? "-" : "+";
    if (size < 1) {
        std::string text = sign;
        text.append(TextFormat::NumberText(size)).append(Tr(Loc("short.second")));
        return text;
    }
    std::string text = sign;
    text.append(Duration(size));
    return text;
}

constexpr const char* Green = "<color=#68F500>";

// " <green>text</green>", built by appending (GCC 12 at -O2 warns falsely on operator+ chains here).
std::string Coloured(const char* sign, const std::string& text, const char* unit = "") {
    std::string out = " ";
    out.append(Green).append(sign).append(text).append(unit).append("</color>");
    return out;
}

} // namespace

std::string ImprovementStateDisplay::ValueText(Improved::ImprovedState& state,
                                               const Improved::Data::ImprovedMetricData& metric) {
    const auto& config = state.Config();
    switch (FormOf(config.BonusType)) {
    case Form::Plain:
        return TextFormat::NumberText(state.Bonus().Value());
    case Form::Abbreviated:
        return ToScnString(state.Bonus().Value(), metric.RoundUpTo);
    case Form::Time:
        // At level 0 the time comes from the configuration, not from the unit's own value.
        return Duration(state.CurrentLevel() == 0 ? config.InteractTime : state.InteractTime().Value());
    case Form::Percent:
        // Bonuses of this form are stored as fractions: 0.05 is passed on as 5.
        return TextFormat::PercentText(state.Bonus().Value() * 100);
    case Form::Level: {
        // Level 2 of 5 gives "2/5", which then fills the placeholder of the localized text.
        std::string level = std::to_string(state.CurrentLevel());
        level.append("/").append(std::to_string(state.MaximumLevel()));
        return TrFormat(Loc("site.level"), {level});
    }
    case Form::Other:
        break;
    }
    return ToScnString(state.Bonus().Value(), 0);
}

std::string ImprovementStateDisplay::IncreaseText(Improved::ImprovedState& state,
                                                  const Improved::Data::ImprovedMetricData& metric) {
    const auto& config = state.Config();
    // At the maximum there is no next level to announce, whatever the form.
    if (state.Level().IsMax()) {
        return {};
    }
    // What the purchase gives: a unit not bought yet goes from nothing to its first level's bonus.
    const double gain = state.CurrentLevel() == 0 ? config.Bonus : config.IncreaseBonus;
    // With Bonus 10 and IncreaseBonus 3, a unit at level 0 shows "+10" and from level 1 on shows
    // "+3".
    switch (FormOf(config.BonusType)) {
    case Form::Plain:
        return Coloured("+", TextFormat::NumberText(gain));
    case Form::Abbreviated:
        return Coloured("+", ToScnString(gain, metric.RoundUpTo));
    case Form::Time:
        // ValueText already shows the base time at level 0, and the step per level does not apply
        // to the first purchase.
        if (state.CurrentLevel() == 0) {
            return {};
        }
        // The sign argument is empty because SignedDuration brings its own; a second one would
        // show twice.
        return Coloured("", SignedDuration(config.IncreaseInteractTime));
    case Form::Percent:
        return Coloured("+", TextFormat::PercentText(gain * 100));
    case Form::Level:
        return {};
    case Form::Other:
        break;
    }
    std::string other = " ";
    other.append(ToScnString(gain, 0));
    return other;
}

std::string ImprovementStateDisplay::EnergyText(Improved::ImprovedState& state) {
    // The test reads the configured step per level, not the current cost, so a unit whose cost is
    // still 0 gets its line.
    if (state.Config().IncreaseEnergy == 0) {
        return {};
    }
    const std::string cost = std::to_string(state.EnergyCosts().Value());
    std::string text = Tr(Loc("metric.energy.head"));
    text.append(": ").append(cost);
    if (state.Level().IsMax()) {
        return text;
    }
    // With a cost of 4 and a step of 2 the line ends in "4 +2", the "+2" in red.
    const FormatArg values[] = {std::int64_t{state.Config().IncreaseEnergy}};
    return text.append(TextFormat::Format(" <color=#FF5858>+{0}</color>", values));
}

void ImprovementStateDisplay::Set(Improved::ImprovedState& state) {
    // Must come before the new unit is stored, since Disable clears the pointer. It also cuts the
    // old unit's signals, which would otherwise keep redrawing this display.
    Disable();
    _improvedState = &state;
    _improvedMetricData = _metricConfig != nullptr ? _metricConfig->Get(state.Config().BonusType)
                                                   : Improved::Data::ImprovedMetricData{};
    if (_header != nullptr) {
        _header->SetText(Tr(_improvedMetricData.HeadName));
    }
    // Follows the same value that ValueText prints: the interaction time for service time, the
    // bonus for the rest.
    auto& value =
        state.Config().BonusType == ImprovedBonusType::ServiceTime ? state.InteractTime() : state.Bonus();
    _bonus = value.ValueChanged().Subscribe([this](double) { Show(); });
    _level = state.Level().ValueChanged().Subscribe([this](int) { Show(); });
    _energy = state.EnergyCosts().ValueChanged().Subscribe([this](int) { Show(); });
    Show();
}

// The texts and the metric record keep their last content; only the link to the unit goes.
void ImprovementStateDisplay::Disable() {
    _bonus.Disconnect();
    _level.Disconnect();
    _energy.Disconnect();
    _improvedState = nullptr;
}

void ImprovementStateDisplay::Show() {
    if (_improvedState == nullptr) {
        return;
    }
    if (_bonusDisplay != nullptr) {
        // The increase starts with its own space, so the two join directly and an empty increase
        // leaves no trailing gap.
        _bonusDisplay->SetText(ValueText(*_improvedState, _improvedMetricData) +
                               IncreaseText(*_improvedState, _improvedMetricData));
    }
    if (_energyCostsDisplay != nullptr) {
        const std::string energy = EnergyText(*_improvedState);
        // The line's object is hidden for a unit without energy steps and comes back when a later
        // unit has some.
        _energyCostsDisplay->GetGameObject().SetActive(!energy.empty());
        _energyCostsDisplay->SetText(energy);
    }
}

} // namespace Game::UI::Windows::Room
