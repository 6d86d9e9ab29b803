/*
 * Checks unit conversions, the parsing of numbers and pairs from text, and the lookup of
 * enumerators by name. Malformed numbers throw, while an unknown enumerator name falls back to a
 * default value. Rarity, with its table of names, serves as the sample enumeration.
 */
#include "framework/Extensions/ConversionExtension.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using Vorn::Vector2;
using Vorn::Vector2Int;
using Vorn::Common::Enums;
using Vorn::Common::Extensions::ConversionExtension;

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

} // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed here and opened again below. It must also come before the first lookup of
// Rarity.
template <> struct Vorn::Common::EnumTraits<Rarity> {
    static constexpr std::pair<std::string_view, Rarity> Names[] = {
        {"Common", Rarity::Common}, {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic}};
};

namespace {

TEST(ConversionExtensionTest, UnitConversions) {
    EXPECT_DOUBLE_EQ(ConversionExtension::FromSecondsToMinutes(90), 1.5);
    EXPECT_DOUBLE_EQ(ConversionExtension::FromSecondsToHours(5400), 1.5);
    EXPECT_EQ(ConversionExtension::FromMinutesToSeconds(3), 180);
    // One million hours would be 3,600,000,000 seconds, above the largest int, so the next check
    // expects -694,967,296.
    EXPECT_EQ(ConversionExtension::FromHoursToSeconds(2), 7200);
    // The integer products wrap at 32 bits instead of overflowing.
    EXPECT_EQ(ConversionExtension::FromHoursToSeconds(1'000'000), 3'600'000'000.0 - 4294967296.0);
    EXPECT_DOUBLE_EQ(ConversionExtension::ToPercent(0.25), 25);
}

TEST(ConversionExtensionTest, ParsesTextsAndRefusesBadOnes) {
    EXPECT_EQ(ConversionExtension::ToVector2Int("3;4"), (Vector2Int{3, 4}));
    // Spaces around a part are ignored, and so is everything from a second semicolon on.
    EXPECT_EQ(ConversionExtension::ToVector2Int(" -3 ; 4;9"), (Vector2Int{-3, 4}));
    EXPECT_EQ(ConversionExtension::ToVector2("3;4"), (Vector2{3.0f, 4.0f}));
    EXPECT_EQ(ConversionExtension::ToInt(" +42 "), 42);
    EXPECT_DOUBLE_EQ(ConversionExtension::ToDouble("2.5e3"), 2500);
    EXPECT_DOUBLE_EQ(ConversionExtension::ToDouble("-0.125"), -0.125);
    // A double out of range is not an error: too large reads as infinity, too small as 0.
    EXPECT_EQ(ConversionExtension::ToDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ConversionExtension::ToDouble("1E-400"), 0.0);

    // A missing part, a part that is no number and a fraction in a whole-number pair are all
    // refused.
    const char* badPairs[] = {"3", "3;", ";4", "3;x", "3.5;4", ""};
    for (const char* text : badPairs) {
        EXPECT_THROW(ConversionExtension::ToVector2Int(text), std::invalid_argument) << text;
    }
    // The whole text must be one number: trailing letters, an inner space or a lone sign make it
    // invalid.
    const char* badNumbers[] = {"", "abc", "12abc", "1 2", "+"};
    for (const char* text : badNumbers) {
        EXPECT_THROW(ConversionExtension::ToInt(text), std::invalid_argument) << text;
        EXPECT_THROW(ConversionExtension::ToDouble(text), std::invalid_argument) << text;
    }
    // One above the largest int. The text is well formed, so the exception type differs from that
    // for bad text.
    EXPECT_THROW(ConversionExtension::ToInt("2147483648"), std::out_of_range);
}

TEST(ConversionExtensionTest, EnumerationNames) {
    EXPECT_EQ(ConversionExtension::ToEnum<Rarity>("Epic"), Rarity::Epic);
    // An unknown name gives Common, so callers cannot tell it from a real "Common".
    EXPECT_EQ(ConversionExtension::ToEnum<Rarity>("Legendary"), Rarity::Common);
    EXPECT_EQ(Enums::GetType<Rarity>("Rare"), Rarity::Rare);
    EXPECT_EQ(Enums::GetType<Rarity>("rare"), Rarity::Common); // names are matched exactly
    try {
        Enums::GetType<Rarity>(nullptr);
        FAIL() << "a missing text must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value can not is null");
    }
}

} // namespace
