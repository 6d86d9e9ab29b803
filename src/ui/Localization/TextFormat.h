#pragma once
// Filling the language files' formats ("{0} prisoners", "+{1:F0} /h") with values.
//
// Supports: markers {n} and {n:F<d>} (fixed, d decimals), {n:D<d>} (at least d digits), {n:N<d>}
// (fixed with "," thousands groups), {n:P<d>} (percent) and {{ / }} for literal braces; numbers as
// values, and strings that read as numbers wherever a numeric format asks for one.
// A marker the values do not reach, an unknown format letter or a stray brace is shown as written,
// never thrown: a translator's slip stays visible and the game goes on. Numbers are written the same
// way on every machine (a "." decimal point, no locale), in their shortest exact form by default.
// Does not support: alignment (",10"), custom digit patterns ("0.00"), currency or date formats.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::UI {

using FormatArg = std::variant<std::string, std::int64_t, double>;

class TextFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> values);
    // A number's default text (what SetValue of a number shows): "5", "-12", "2.5", "1e+20".
    static std::string NumberText(std::int64_t value);
    static std::string NumberText(double value);
    // The number forms every window shows the same way: a price (what the wallet takes, which drops
    // the fraction) whole below 1,000 and abbreviated above ("240", "1.5K"); a percentage with at
    // most one decimal ("22.9%").
    static std::string PriceText(double price);
    static std::string PercentText(double percent);
    // A duration as a player reads it, its two largest parts in the language's units ("45 s",
    // "2 min", "2 min 30 s", "3 h 20 min", "2 d 5 h"); a live countdown keeps its clock form.
    static std::string DurationText(double seconds);
    // The format markers of a text as written ("{0}", "{1:F0}"), sorted, so a translation that
    // reorders them still matches (for the translation checks).
    static std::vector<std::string> Markers(std::string_view format);
};

} // namespace Game::UI
