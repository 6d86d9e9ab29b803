#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Localization/TextFormat.h"

#include <gtest/gtest.h>

using Game::UI::FormatArg;
using Game::UI::TextFormat;

namespace {

TEST(TextFormat, FillsMarkersAndShowsSlipsAsWritten) {
    // An integer, a fraction, a word and a number held as text; the last is formatted like a
    // number, so {3:N1} gives 1,234.5.
    const std::vector<FormatArg> values{std::int64_t{5}, 2.5, std::string("Ana"), std::string("1234.5")};
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"{0} prisoners", "5 prisoners"},
        {"+{1:F0} /h", "+2 /h"}, // fixed with no decimals rounds half to even
        {"{1:F2}", "2.50"},
        {"{3:F0} from text", "1234 from text"},
        {"{3:N1}", "1,234.5"},
        {"{0:D3}", "005"},
        {"{1:P0}", "250%"},
        {"{2:F1}", "Ana"}, // a numeric format on a word shows the word
        {"{{0}} and {0}", "{0} and 5"},
        {"}} {{", "} {"},
        {"{2}, {1}, {0}", "Ana, 2.5, 5"},
        {"missing {4}", "missing {4}"},
        {"bad {x} {0:Q} {-1}", "bad {x} {0:Q} {-1}"},
        {"unclosed {0", "unclosed {0"},
        {"stray } brace", "stray } brace"},
        {"{0:F99}", "{0:F99}"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, values), c.shown) << c.format;
    }
}

TEST(TextFormat, NumbersAreWrittenTheSameEverywhere) {
    EXPECT_EQ(TextFormat::NumberText(std::int64_t{-12}), "-12");
    EXPECT_EQ(TextFormat::NumberText(2.5), "2.5");
    EXPECT_EQ(TextFormat::NumberText(5.0), "5");
    EXPECT_EQ(TextFormat::NumberText(-0.0), "0");
    EXPECT_EQ(TextFormat::NumberText(0.1), "0.1");
    // The list is sorted, keeps the format part and leaves out the escaped {{2}}.
    EXPECT_EQ(TextFormat::Markers("{1:F0} of {0}, {{2}}"), (std::vector<std::string>{"{0}", "{1:F0}"}));
}

// Prices showed cents ("Needs 240.24") and percentages two decimals ("22.92%"): a price is what the
// wallet takes (whole), a percentage has at most one decimal, in every window.
TEST(TextFormat, PricesAreWholeBelowAThousandAndPercentagesHaveOneDecimal) {
    const std::pair<double, const char*> prices[] = {
        {240.24, "240"}, {999.99, "999"}, {0.5, "0"}, {12, "12"}};
    for (const auto& [price, shown] : prices) {
        EXPECT_EQ(TextFormat::PriceText(price), shown) << price;
    }
    EXPECT_EQ(TextFormat::PriceText(1500), Vorn::ScientificNotation::ToScnString(1500.0)); // abbreviated
    const std::pair<double, const char*> percents[] = {
        {22.92, "22.9%"}, {5, "5%"}, {0.04, "0%"}, {150, "150%"}};
    for (const auto& [percent, shown] : percents) {
        EXPECT_EQ(TextFormat::PercentText(percent), shown) << percent;
    }
}

// Timers read "02m : 00s": a duration reads as a player says it, its two largest parts.
TEST(TextFormat, DurationsReadAsAPlayerSaysThem) {
    const std::pair<double, const char*> cases[] = {
        {45, "45 s"},        {120, "2 min"}, {150, "2 min 30 s"}, {12000, "3 h 20 min"},
        {190800, "2 d 5 h"}, {0, "0 s"},     {59.4, "1 min"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(TextFormat::DurationText(seconds), shown) << seconds;
    }
}

} // namespace
