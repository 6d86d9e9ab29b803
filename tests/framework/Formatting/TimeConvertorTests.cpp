/*
 * Checks how TimeConvertor turns a number of seconds into text, from one rounded unit to pairs and
 * triples of parts. The unit labels come from the current ILocalization, so the fixture installs a
 * small table of texts before a test body runs and removes it afterwards. An expected string
 * therefore joins two sources: digits from the converter and suffixes from the table, which one
 * test edits between two conversions.
 */
#include "framework/Formatting/ILocalization.h"
#include "framework/Formatting/TimeConvertor.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace {

using Vorn::Time::TimeConvertor;
using Vorn::Time::TimeFormat;

class UnitTexts final : public Vorn::ILocalization {
public:
    // An unknown key comes back as its own text, so a wrong label shows up in the compared string
    // instead of as an empty suffix.
    std::string GetValue(std::string_view key) const override {
        const auto it = Texts.find(std::string(key));
        return it != Texts.end() ? it->second : std::string(key);
    }
    std::map<std::string, std::string> Texts{{"short.day", "d"},
                                             {"short.hour", "h"},
                                             {"short.minute", "m"},
                                             {"short.second", "s"},
                                             {"medium.minute", "min"}};
};

class TimeConvertorTest : public ::testing::Test {
protected:
    void SetUp() override { Vorn::ILocalization::SetCurrent(&_texts); }
    // Clears the global pointer while _texts is still alive, as fixture members are destroyed only
    // after TearDown.
    void TearDown() override { Vorn::ILocalization::SetCurrent(nullptr); }
    UnitTexts _texts;
};

constexpr double Day = 86400;
constexpr double Hour = 3600;

TEST_F(TimeConvertorTest, WritesEveryFormat) {
    struct Case {
        double Seconds;
        TimeFormat Format;
        const char* Expected;
    };
    // The pair formats pick their units by size: 3725 s is 1 h, 2 min and 5 s and gives hours with
    // minutes, while 125.9 s gives minutes with seconds and drops the fraction. The hour-based
    // formats fold days into hours, so 1 day and 5 h become 29. The first 1e300 row ends in 15
    // because 2^63 - 1 seconds are 106751991167300 days and 15 hours; in the second, the hour
    // count is cut again, to 2^31 - 1.
    const Case cases[] = {
        {90, TimeFormat::OnlyMinutes, "2"},  // 1.5 minutes, half to even
        {150, TimeFormat::OnlyMinutes, "2"}, // 2.5 minutes, half to even
        {210, TimeFormat::OnlyMinutes, "4"},
        {29, TimeFormat::OnlyMinutes, "0"},
        {90, static_cast<TimeFormat>(42), "2"}, // outside the enumeration
        {600, TimeFormat::MinutesWithText, "10m"},
        {600, TimeFormat::MinutesWithMediumText, "10min"},
        {5400, TimeFormat::HoursWithText, "2h"},
        {9000, TimeFormat::HoursWithText, "2h"},
        {3725, TimeFormat::TwoValuesWithText, "01h : 02m"},
        {Day + Hour + 61, TimeFormat::TwoValuesWithText, "1d : 01h"},
        {125.9, TimeFormat::TwoValuesWithText, "02m : 05s"},
        {12 * Day, TimeFormat::TwoValuesWithText, "12d : 00h"},
        {Day + Hour + 61, TimeFormat::ThreeValuesWithText, "1d : 01h : 01m"},
        {3725, TimeFormat::ThreeValuesWithText, "01h : 02m : 05s"},
        {45.5, TimeFormat::UpToTwoValuesWithText, "45.5s"},
        {5.257, TimeFormat::UpToTwoValuesWithText, "5.26s"},
        {125, TimeFormat::UpToTwoValuesWithText, "02m : 05s"},
        {Day + 5 * Hour + 7 * 60, TimeFormat::OnlyHoursMinutes, "29:07"},
        {Day + 5 * Hour + 7 * 60, TimeFormat::HoursMinutesWithText, "29h : 07m"},
        {Day + 5 * Hour, TimeFormat::TwoValues, "01:05"},
        {3725, TimeFormat::TwoValues, "01:02"},
        {65, TimeFormat::TwoValues, "01:05"},
        // Negative durations keep the sign in each part, before the padding.
        {-5, TimeFormat::TwoValuesWithText, "00m : -05s"},
        {-65, TimeFormat::TwoValues, "-01:-05"},
        // Odd numbers: NaN and infinities as 0 seconds, huge values saturate.
        {std::numeric_limits<double>::quiet_NaN(), TimeFormat::TwoValuesWithText, "00m : 00s"},
        {std::numeric_limits<double>::infinity(), TimeFormat::OnlyMinutes, "0"},
        {1e300, TimeFormat::TwoValues, "106751991167300:15"},
        {1e300, TimeFormat::HoursMinutesWithText, "2147483647h : 30m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeConvertor::ToString(c.Seconds, c.Format), c.Expected)
            << c.Seconds << " s in format " << static_cast<int>(c.Format);
    }
}

TEST_F(TimeConvertorTest, GetStringTimeIsTheTwoValueTextOn32Bits) {
    EXPECT_EQ(TimeConvertor::GetStringTime(3725), "01h : 02m");
    // 2147483647 s are 24855 days (2147472000 s) and 11647 s, which hold 3 whole hours.
    EXPECT_EQ(TimeConvertor::GetStringTime(1e12), "24855d : 03h"); // saturates at 2^31 - 1 seconds
}

TEST_F(TimeConvertorTest, ReadsTheUnitTextsAtEachUse) {
    EXPECT_EQ(TimeConvertor::ToString(65, TimeFormat::TwoValuesWithText), "01m : 05s");
    // The table is edited in place with no new SetCurrent, so the new labels appear only if the
    // converter asks for them again.
    _texts.Texts["short.minute"] = " мин";
    _texts.Texts["short.second"] = " с";
    EXPECT_EQ(TimeConvertor::ToString(65, TimeFormat::TwoValuesWithText), "01 мин : 05 с");
    Vorn::ILocalization::SetCurrent(nullptr); // the default answers with the keys
    EXPECT_EQ(TimeConvertor::ToString(65, TimeFormat::TwoValuesWithText), "01short.minute : 05short.second");
}

} // namespace
