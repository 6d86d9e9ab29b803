/*
 * Pins down the JSON form of the saved game record: the exact text written, lossless round trips,
 * lenient reading by key, refusals that name the bad spot, and a repairing read that keeps what it
 * can. Most tests follow one path: build a record or a raw text, pass it through ToJsonText or
 * FromJsonText, then compare the text, record, error or repair list. FullRecord supplies a filled
 * record, AllZeroText the expected text of a default one, and Damaged breaks one value in a
 * written text. The strict and the repairing read are the same function; passing a repairs list
 * selects the second.
 */
#include "engine/log/Log.h"
#include "saving/Json/SaveJson.h"

#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using Game::Core::Data::GameInfoStateData;
using Vorn::Saving::FromJsonText;
using Vorn::Saving::ToJsonText;
using Vorn::ScientificNotation::ScientificNotationData;

namespace {

// Must stay above AllZeroText, which is joined from it at start-up: objects at namespace scope in
// one file are initialised in the order they are defined.
const std::string ZeroTimer = R"({"IsActive":false,"StartDate":0,"EndDate":0})";

// Compared byte for byte, so key order, key spelling ("Langauge" included) and number style are
// all fixed here: a double zero is 0.0, an integer zero is 0. A field added to the record, renamed
// or moved has to change this text too.
const std::string AllZeroText =
    R"({"IsNew":false,"SystemInfo":{"BundleVersionCode":0,"IsNew":false,"Guid":"","DateSaved":0,)"
    R"("TotalPlayTime":0,"IsGameRated":false,"FPS":0,"LastUniqueId":0},)"
    R"("Settings":{"IsInitialized":false,"FPS":0,"IsMusicOn":false,"IsSoundOn":false,)"
    R"("CharacterAnimations":{"IsInitialized":false,"IsAuto":false,"Value":false},"IsAutoLanguage":false,)"
    R"("Langauge":0,"UiScale":0.0,"CameraX":0.0,"CameraZ":0.0,"CameraSize":0.0},"TutorialInfo":{"IsTutorialCompleted":false},"OfflineEarnings":{"Multiplier":0.0,"Time":0},)"
    R"("World":{"WorldTime":{"Value":0},"Currency":{"Gems":0,"Money":{"Mantissa":0.0,"Order":0},)"
    R"("Reputation":{"Mantissa":0.0,"Order":0}},"Business":{"Rooms":{"Content":[]},)"
    R"("Prison":{"AdmissionVisitorCount":0,"Content":[]}},"Missions":{"GeneralMissions":{"Groups":[]}}},)"
    R"("Purchases":{"AdsBonuses":{"TemporaryMoneyBonus":{"TimerData":)" +
    ZeroTimer + R"(},"FreeBuildReward":{"Cooldown":)" + ZeroTimer + "}}}}";

// Gives each list one element so that nested records are written and read, not just empty lists.
// Parts left alone, such as the room's own Content and OpenTimer, stay at their defaults, and the
// expected texts below count on that.
GameInfoStateData FullRecord() {
    GameInfoStateData d;
    d.SystemInfo.Guid = "5f0c3a52-3c55-4d7e-9c1b-2f7c3e1d2a4b";
    // Odd and far above 2^53, where doubles are 16 apart, so a reader that passed integers through
    // a double would change it and fail the round trip.
    d.SystemInfo.DateSaved = 133'500'000'000'000'001LL;
    // The two ends of the 64-bit range, here and in WorldTime: the nearest double to this maximum
    // is 2^63, which no longer fits the type.
    d.SystemInfo.TotalPlayTime = std::numeric_limits<std::int64_t>::max();
    d.Settings.Langauge = 7;
    d.World.WorldTime.Value = std::numeric_limits<std::int64_t>::min();
    d.World.Currency.Money = ScientificNotationData(1.5e20);
    namespace RD = Game::Core::World::Rooms::Data;
    RD::RoomStateData room;
    room.Id = 3;
    room.Improvement = {3, 1};
    room.Service.Places.push_back({1, 2});
    // Id 1, VisitorCount 2, then an active timer with TargetTime 1.5 and LeftTime 0.25. The braces
    // fill fields by position, so reordering the struct silently changes what this record means.
    room.Service.Points.push_back({1, 2, {true, 1.5, 0.25}});
    room.BonusContent.Content.push_back({4, true});
    d.World.Business.Rooms.Content.push_back(room);
    Game::Core::World::Prisonable::Data::PrisonSectorStateData sector;
    sector.Id = 1;
    sector.IsOpen = true;
    sector.VisitorCount = 5;
    // The empty braces leave the inner OpenTimer at its default, which is why the expected text
    // has ZeroTimer there.
    sector.Content.push_back({2, false, {}});
    d.World.Business.Prison.Content.push_back(sector);
    d.World.Missions.GeneralMissions.Groups.push_back({1, 2, {2, 0.5}});
    d.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData = {true, 1, 2};
    d.Purchases.AdsBonuses.FreeBuildReward.Cooldown = {true, 3, 4};
    return d;
}

// The default record is compared whole, which proves order and completeness; the full record is
// checked by fragments for the lists and the extreme integers.
TEST(SaveJson, WritesEveryFieldCompactlyInDeclarationOrder) {
    EXPECT_EQ(ToJsonText(GameInfoStateData{}), AllZeroText);

    const std::string text = ToJsonText(FullRecord());
    const std::string room =
        R"({"Id":3,"Improvement":{"Id":3,"Level":1},"Service":{"Places":[{"Id":1,"Level":2}],)"
        R"("Points":[{"Id":1,"VisitorCount":2,"Timer":{"IsActive":true,"TargetTime":1.5,)"
        R"("LeftTime":0.25}}]},"Content":{"VisitorCount":0,"Content":[]},)"
        R"("BonusContent":{"Content":[{"Id":4,"IsPurchased":true}]},"OpenTimer":)" +
        ZeroTimer + "}";
    // The closing brackets are part of the fragment, so an extra room or a trailing field would
    // not match.
    EXPECT_NE(text.find(R"("Rooms":{"Content":[)" + room + "]}"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Content":[{"Id":1,"IsOpen":true,"OpenTimer":)" + ZeroTimer +
                        R"(,"VisitorCount":5,"Content":[{"Id":2,"IsOpen":false,"OpenTimer":)" + ZeroTimer +
                        "}]}]"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Groups":[{"GroupId":1,"MissionId":2,"Mission":{"Id":2,"Progress":0.5}}])"),
              std::string::npos);
    EXPECT_NE(text.find(R"("TotalPlayTime":9223372036854775807)"), std::string::npos);
    EXPECT_NE(text.find(R"("WorldTime":{"Value":-9223372036854775808})"), std::string::npos);
    // A line break inside a string would be escaped, so a raw one could only come from formatting.
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

// A value up to 1e14 keeps Order 0; a larger one is divided by ten until its mantissa is back at
// 1e14 or below, and Order counts the steps. So 1e15 becomes 1e14 with Order 1, and 1.5e20 becomes
// 1.5e14 with Order 6.
TEST(SaveJson, WritesLargeNumbersAsMantissaAndOrder) {
    const struct {
        double value;
        std::string json;
    } cases[] = {
        {1e14, R"({"Mantissa":100000000000000.0,"Order":0})"},
        {1e15, R"({"Mantissa":100000000000000.0,"Order":1})"},
        {99999999999999.0, R"({"Mantissa":99999999999999.0,"Order":0})"},
        {1.5e20, R"({"Mantissa":150000000000000.0,"Order":6})"},
        {-5.0, R"({"Mantissa":-5.0,"Order":0})"},
    };
    for (const auto& c : cases) {
        GameInfoStateData d;
        d.World.Currency.Money = ScientificNotationData(c.value);
        // Each expected text ends with its brace, so Order 1 can't be satisfied by a longer number
        // such as 10.
        EXPECT_NE(ToJsonText(d).find(R"("Money":)" + c.json), std::string::npos) << c.value;
    }
}

TEST(SaveJson, RoundTripsEveryValueExactly) {
    const GameInfoStateData full = FullRecord();
    GameInfoStateData back;
    ASSERT_TRUE(FromJsonText(ToJsonText(full), back));
    // Compares whole records, so a field that is written but not read back, or the reverse, shows
    // up here if FullRecord gives it a value other than its default.
    EXPECT_EQ(back, full);

    // Fractions with no exact binary form, the smallest subnormal, the largest finite double,
    // negative zero and a long decimal: values that are lost if too few digits are written.
    for (double v : {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -0.0, 123456789.123456789}) {
        GameInfoStateData d;
        d.OfflineEarnings.Multiplier = v;
        ASSERT_TRUE(FromJsonText(ToJsonText(d), back));
        // Compares bits because -0.0 == 0.0 holds, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.OfflineEarnings.Multiplier),
                  std::bit_cast<std::uint64_t>(v));
    }
}

// JSON has no way to write NaN or infinity. The writer puts 0 in their place and logs it, so one
// bad number costs its own value and not the whole save.
TEST(SaveJson, WritesNonFiniteNumbersAsZeroSoTheFileStaysReadable) {
    // Has to exist before ToJsonText runs, since the message checked at the end is logged during
    // the test.
    Engine::Log::Capture log;
    GameInfoStateData d;
    d.OfflineEarnings.Multiplier = std::numeric_limits<double>::quiet_NaN();
    d.World.Currency.Money = ScientificNotationData(std::numeric_limits<double>::infinity());
    GameInfoStateData back;
    ASSERT_TRUE(FromJsonText(ToJsonText(d), back));
    EXPECT_EQ(back.OfflineEarnings.Multiplier, 0.0);
    EXPECT_EQ(back.World.Currency.Money.Mantissa, 0.0);
    EXPECT_TRUE(log.Contains("non-finite"));
}

TEST(SaveJson, ReadsLenientlyByKeyName) {
    // A missing key, an unknown key and a null all leave the default, whether the null stands for
    // a number or a whole record. 12.0 is accepted for an integer because it has no fraction; 1.5
    // is refused in a later test.
    const struct {
        std::string text;
        std::int32_t langauge;
        std::int32_t gems;
    } cases[] = {
        {R"({"Settings":{"Langauge":4}})", 4, 0},
        {R"({"Settings":{"Language":4}})", 0, 0}, // not our key: ignored
        {R"({"Unknown":[1,{"x":2}],"World":{"Currency":{"Gems":9,"Extra":true}}})", 0, 9},
        {R"({"World":null,"Settings":{"Langauge":null}})", 0, 0},
        {R"({"World":{"Currency":{"Gems":12.0}}})", 0, 12},
        {"{}", 0, 0},
    };
    for (const auto& c : cases) {
        GameInfoStateData d;
        ASSERT_TRUE(FromJsonText(c.text, d)) << c.text;
        EXPECT_EQ(d.Settings.Langauge, c.langauge) << c.text;
        EXPECT_EQ(d.World.Currency.Gems, c.gems) << c.text;
    }
    GameInfoStateData d;
    // The writing side has to use the same spelling as the reader, or a saved language would be
    // ignored on the next load.
    d.Settings.Langauge = 3;
    EXPECT_NE(ToJsonText(d).find(R"("Langauge":3)"), std::string::npos);
}

TEST(SaveJson, ReadsAndWritesTextThroughEscapesAndUtf8) {
    GameInfoStateData d;
    ASSERT_TRUE(FromJsonText(R"({"SystemInfo":{"Guid":"q\"b\\s\/\u00e9\ud83d\ude00\n\u0001"}})", d));
    EXPECT_EQ(d.SystemInfo.Guid, "q\"b\\s/\xC3\xA9\xF0\x9F\x98\x80\n\x01");
    GameInfoStateData back;
    ASSERT_TRUE(FromJsonText(ToJsonText(d), back));
    EXPECT_EQ(back, d);
    // Bytes that are not UTF-8 are written as replacement characters, so the file still reads.
    d.SystemInfo.Guid = "bad\xFF";
    // The one stray byte FF comes back as the three bytes of U+FFFD, so this text, unlike valid
    // UTF-8, doesn't survive a round trip unchanged.
    ASSERT_TRUE(FromJsonText(ToJsonText(d), back));
    EXPECT_EQ(back.SystemInfo.Guid, "bad\xEF\xBF\xBD");
    // A byte-order mark before the text is allowed.
    EXPECT_TRUE(FromJsonText("\xEF\xBB\xBF{}", back));
}

TEST(SaveJson, RefusesTextOfTheWrongShapeAndSaysWhere) {
    // Each where is a fragment the error has to contain: a key path for a value of the wrong type
    // or range, or a general message when the text can't be parsed. 2147483648 is one more than a
    // 32-bit integer holds. The 100000 nested brackets must come back as an error instead of
    // exhausting the stack.
    const struct {
        std::string text;
        std::string where;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"IsNew":true)", "not valid JSON"},
        {"[1,2]", "record"},
        {R"({"IsNew":"yes"})", "IsNew"},
        {R"({"SystemInfo":5})", "SystemInfo"},
        {R"({"World":{"Business":{"Rooms":{"Content":{}}}}})", "World.Business.Rooms.Content"},
        {R"({"World":{"Business":{"Rooms":{"Content":[7]}}}})", "Content[0]"},
        {R"({"World":{"Currency":{"Gems":2147483648}}})", "Gems"},
        {R"({"World":{"Currency":{"Gems":1.5}}})", "Gems"},
        {R"({"SystemInfo":{"DateSaved":1e300}})", "DateSaved"},
        {R"({"SystemInfo":{"TotalPlayTime":99999999999999999999999}})", "TotalPlayTime"},
        {R"({"OfflineEarnings":{"Multiplier":1e999}})", ""}, // overflow: refused by the parser or by us
        {R"({"SystemInfo":{"Guid":12}})", "Guid"},
        {std::string(100000, '[') + std::string(100000, ']'), "nesting"},
        {R"({"Unknown":1e400})", "not valid JSON"},                     // no double holds it, wherever it is
        {"{\"SystemInfo\":{\"Guid\":\"\xC3\x28\"}}", "not valid JSON"}, // not UTF-8
        {R"({"SystemInfo":{"Guid":"\uD800"}})", "not valid JSON"},      // a lone surrogate
        {R"({"SystemInfo":{"Guid":"a)"
         "\n"
         R"("}})",
         "not valid JSON"}, // a raw line break in a string
        {R"({"IsNew":true} x)", "not valid JSON"},
        {R"({"IsNew":true,})", "not valid JSON"},
        {R"({"World":{"Currency":{"Gems":01}}})", "not valid JSON"},
    };
    for (const auto& c : cases) {
        GameInfoStateData d;
        // Set beforehand so that the last check proves a refused read resets the record, rather
        // than leaving the caller's old values in it.
        d.IsNew = true;
        std::string error;
        // The text is cut to 80 characters because the nesting case is 200000 long.
        EXPECT_FALSE(FromJsonText(c.text, d, &error)) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        EXPECT_EQ(d, GameInfoStateData{});
    }
}

} // namespace

namespace {

// A written record with one value damaged in its text.
std::string Damaged(const GameInfoStateData& record, const std::string& from, const std::string& to) {
    std::string text = ToJsonText(record);
    // Finds the first match only, so the fragment should occur once or come first. A fragment that
    // is not found fails the test here; otherwise the undamaged text would make a later check fail
    // for a misleading reason.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SaveJson, ARepairingReadGivesABadValueItsDefaultNamesItAndReadsTheRest) {
    // The values to be damaged are given short, known, non-default forms first, so that Damaged
    // can find them and a reset to the default is visible.
    GameInfoStateData record = FullRecord();
    record.SystemInfo.TotalPlayTime = 3600;
    record.World.Currency.Gems = 40;
    record.TutorialInfo.IsTutorialCompleted = true;
    // The expected result is not the default in each case: 3600.5 comes back as 3600, yet still
    // counts as a repair. A bad list item becomes a default item, so the list keeps its length. In
    // the Settings case the old content moves under the unknown key "Was", which keeps the text
    // valid JSON and adds no second repair.
    const struct {
        const char* name;
        std::string text;
        std::string path;
        std::function<void(GameInfoStateData&)> expect; // the record as a repaired read gives it
    } cases[] = {
        {"gems beyond an int", Damaged(record, R"("Gems":40)", R"("Gems":3e9)"), "World.Currency.Gems",
         [](GameInfoStateData& d) { d.World.Currency.Gems = 0; }},
        {"a fractional play time", Damaged(record, R"("TotalPlayTime":3600)", R"("TotalPlayTime":3600.5)"),
         "SystemInfo.TotalPlayTime", [](GameInfoStateData&) {}},
        {"1 for a bool", Damaged(record, R"("IsTutorialCompleted":true)", R"("IsTutorialCompleted":1)"),
         "TutorialInfo.IsTutorialCompleted",
         [](GameInfoStateData& d) { d.TutorialInfo.IsTutorialCompleted = false; }},
        {"a number for a string",
         Damaged(record, R"("Guid":"5f0c3a52-3c55-4d7e-9c1b-2f7c3e1d2a4b")", R"("Guid":12)"),
         "SystemInfo.Guid", [](GameInfoStateData& d) { d.SystemInfo.Guid.clear(); }},
        {"a list item that is no record",
         Damaged(record, R"("BonusContent":{"Content":[{"Id":4,"IsPurchased":true}]})",
                 R"("BonusContent":{"Content":[7]})"),
         "World.Business.Rooms.Content[0].BonusContent.Content[0]",
         [](GameInfoStateData& d) { d.World.Business.Rooms.Content[0].BonusContent.Content = {{}}; }},
        {"a record that is a list", Damaged(record, R"("Settings":{)", R"("Settings":[],"Was":{)"),
         "Settings", [](GameInfoStateData& d) { d.Settings = {}; }},
    };
    for (const auto& c : cases) {
        // Starts from the undamaged record and changes only what the case names, so the comparison
        // also proves that the values around the damage were read.
        GameInfoStateData expected = record;
        c.expect(expected);
        GameInfoStateData d;
        std::vector<std::string> repairs;
        ASSERT_TRUE(FromJsonText(c.text, d, nullptr, &repairs)) << c.name;
        EXPECT_EQ(d, expected) << c.name;
        // Stops the test here if the list is empty, because the next line reads its first entry.
        ASSERT_EQ(repairs.size(), 1u) << c.name;
        // rfind with position 0 tests for a prefix. The colon ends the path, so a repair reported
        // deeper inside the same record would not match.
        EXPECT_EQ(repairs[0].rfind(c.path + ":", 0), 0u) << repairs[0];
        // The strict read still refuses the same text.
        EXPECT_FALSE(FromJsonText(c.text, d)) << c.name;
    }
    // Text that is not JSON, or not a record at all, fails the repairing read too.
    for (const std::string text : {R"({"IsNew":tru})", "[1,2]", "5", ""}) {
        GameInfoStateData d;
        // The old entry shows that the list is emptied even when the read fails, so a caller may
        // reuse one list between reads.
        std::vector<std::string> repairs{"stale"};
        EXPECT_FALSE(FromJsonText(text, d, nullptr, &repairs)) << text;
        EXPECT_TRUE(repairs.empty());
    }
    // A good record needs no repair.
    GameInfoStateData d;
    // The same holds for a read that succeeds without repairs: the old entry must not be taken for
    // a new one.
    std::vector<std::string> repairs{"stale"};
    ASSERT_TRUE(FromJsonText(ToJsonText(record), d, nullptr, &repairs));
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(d, record);
}

TEST(SaveJson, ARepairingReadDescribesTheFirstRepairsAndCountsTheRest) {
    std::string text = R"({"World":{"Business":{"Rooms":{"Content":[)";
    // Builds a room list of thirty bare numbers, 1,1,1 and so on, each of which needs its own
    // repair.
    for (int i = 0; i < 30; ++i) {
        text += i == 0 ? "1" : ",1";
    }
    text += "]}}}}";
    GameInfoStateData d;
    std::vector<std::string> repairs;
    ASSERT_TRUE(FromJsonText(text, d, nullptr, &repairs));
    // The limit applies to the descriptions and not to the repairs: all thirty items are still
    // replaced by default rooms.
    EXPECT_EQ(d.World.Business.Rooms.Content.size(), 30u);
    // Twenty descriptions and one closing line; 30 - 20 leaves the 10 that line counts. A badly
    // damaged file therefore can't flood the list.
    ASSERT_EQ(repairs.size(), 21u);
    EXPECT_EQ(repairs.back(), "and 10 more values");
}

} // namespace
