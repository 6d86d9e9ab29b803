/*
 * Checks when the game's reminders are scheduled, shown and cancelled, with a fake clock in place
 * of real time. The fixture builds the settings, the localization and a Notification component
 * with two entries; pausing the application or changing the language makes the component schedule
 * them again through the static Notifications service. Since the clock and the service are shared
 * by the whole process, SetUp and TearDown reset them around each test.
 */
#include "ui/UiTestSupport.h"

#include "engine/notify/Notifications.h"
#include "engine/time/Clock.h"
#include "ui/Notifications/Notification.h"

#include <gtest/gtest.h>

using Engine::Notifications;
using Game::Notifications::Notification;

namespace {

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Language("English", {{"n.hours.title", "Busy"},
                                     {"n.hours.text", "Come back"},
                                     {"n.day.title", "A day"},
                                     {"n.day.text", "Missed you"}});
        content.Language("German", {{"n.hours.title", "Viel los"},
                                    {"n.hours.text", "Komm zurück"},
                                    {"n.day.title", "Ein Tag"},
                                    {"n.day.text", "Vermisst"}});
        // The clock is set before the component is built, because the entries are scheduled from
        // the current time at creation.
        clock.Set(Engine::DateTime::FromParts(2026, 3, 2, 12, 0));
        Engine::Clock::SetCurrent(&clock);
        Notifications::SetService(nullptr);
        Notifications::ClearShownLog();
        state = std::make_unique<UiTests::SettingsAndLocalization>(runtime);
        Engine::Runtime::BuildScope scope(runtime);
        notification = &runtime.CreateObject("Notifications").AddComponent<Notification>();
        // The first number of a delay is days and the second hours, so these are due after 8 and
        // 24 hours.
        notification->SetNotifications(
            {{"n.hours.title", "n.hours.text", {0, 8, 0}}, {"n.day.title", "n.day.text", {1, 0, 0}}});
    }
    void TearDown() override {
        Notifications::CancelAll();
        // The current clock is a member of the fixture, so it must be taken out before the fixture
        // is destroyed.
        Engine::Clock::SetCurrent(nullptr);
    }

    // (title, hours from now) of what is scheduled.
    std::vector<std::pair<std::string, double>> Scheduled() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& n : Notifications::Scheduled()) {
            // 28800 seconds until the fire time read as 8.0; whole hours come out exact and can be
            // compared directly.
            out.emplace_back(n.Title, Engine::Clock::SecondsBetween(clock.Now(), n.FireTime) / 3600.0);
        }
        return out;
    }

    UiTests::ScopedContent content;
    Engine::FakeClock clock;
    Engine::Runtime runtime;
    // Declared after the runtime and therefore destroyed before it; built in SetUp, once the
    // language files exist.
    std::unique_ptr<UiTests::SettingsAndLocalization> state;
    Notification* notification = nullptr;
};

TEST_F(NotificationTest, ScheduledFromEachPauseAndRescheduledOnALanguageChange) {
    using List = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Scheduled(), (List{{"Busy", 8.0}, {"A day", 24.0}})); // at creation
    clock.AdvanceSeconds(3600);
    runtime.SetApplicationPaused(true);
    EXPECT_EQ(Scheduled(), (List{{"Busy", 8.0}, {"A day", 24.0}})); // from the moment the game left
    EXPECT_EQ(Notifications::Scheduled()[0].Channel, "generalNotifications");
    EXPECT_EQ(Notifications::Scheduled()[0].Text, "Come back");

    // The titles change but the delays are still 8 and 24 hours, as no time has passed since the
    // pause.
    state->Localization->SetLanguage(15);
    EXPECT_EQ(Scheduled(), (List{{"Viel los", 8.0}, {"Ein Tag", 24.0}}));

    clock.AdvanceSeconds(8 * 3600);
    Notifications::Update(true); // in the background: the 8-hour one is shown
    EXPECT_EQ(Notifications::ShownLog(), std::vector<int>{notification->LastIds()[0]});
    runtime.SetApplicationPaused(false); // back: the shown one is closed, the other waits
    // Coming back does not start the delays again: of the 24 hours 8 are over, so 16 remain.
    EXPECT_EQ(Scheduled(), (List{{"Ein Tag", 16.0}}));

    clock.AdvanceSeconds(17 * 3600);
    Notifications::Update(false); // due while playing: cancelled, never shown
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_EQ(Notifications::ShownLog().size(), 1u);
}

TEST_F(NotificationTest, AFailedEntryGetsMinusOneAndTheRestGoOn) {
    std::vector<Game::Notifications::NotificationData> many(70, {"n.day.title", "n.day.text", {0, 1, 0}});
    notification->SetNotifications(many);
    notification->Reschedule();
    const std::vector<int>& ids = notification->LastIds();
    ASSERT_EQ(ids.size(), 70u);
    // 70 entries less the 64 places leave 6 failures. The two entries from SetUp must be gone by
    // then, or 8 would fail.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 6);                   // the service keeps 64 at most
    EXPECT_EQ(Notifications::Send("elsewhere", "t", "x", clock.Now()), -1); // an unregistered channel
}

TEST(NotificationList, TheShippedListHasTheDesignersEntries) {
    const auto list = Notification::LoadList();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].TimeNotification.Hours, 8);
    EXPECT_EQ(list[1].TimeNotification.Days, 1);
}

} // namespace
