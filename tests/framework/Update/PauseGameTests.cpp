/*
 * Checks what a resume after an application pause reports. The fixture writes the pause-ended
 * signal and the ticker's tick into one shared list, so the tests verify their order as well as
 * their number. Time is moved on the fake clock alone and no frame is stepped, so a tick in the
 * list comes from the resume and not from the ticker's interval.
 */
#include "framework/Timers/TimerScene.h"
#include "framework/Update/PauseGame.h"

#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using TimerTesting::ScopedTimeZone;
using TimerTesting::TimerScene;
using Vorn::Update::PauseGame;

class PauseGameTest : public TimerScene {
protected:
    PauseGameTest() {
        Pause = &Runtime.CreateObject("Pause").AddComponent<PauseGame>();
        _ended = Pause->PauseEnded().Subscribe([this](double s) { Events.push_back("ended " + Seconds(s)); });
        _tick = Ticker->Tick().Subscribe([this] { Events.push_back("tick"); });
    }
    // Cuts after the first decimal without rounding: 40.25 becomes "40.250000" and then "40.2".
    static std::string Seconds(double s) {
        return std::to_string(s).substr(0, std::to_string(s).find('.') + 2);
    }

    PauseGame* Pause = nullptr;
    std::vector<std::string> Events;

private:
    Vorn::ScopedConnection _ended;
    Vorn::ScopedConnection _tick;
};

using Texts = std::vector<std::string>;

TEST_F(PauseGameTest, ResumeAfterAPauseReportsTheSecondsThenTicksOnce) {
    Runtime.SetApplicationPaused(true);
    Clock.AdvanceSeconds(90);
    Runtime.SetApplicationPaused(false);
    EXPECT_EQ(Events, (Texts{"ended 90.0", "tick"}));
    EXPECT_FALSE(Pause->IsPause());
}

TEST_F(PauseGameTest, ResumeWithoutAPauseDoesNothing) {
    Runtime.SetApplicationPaused(false);
    EXPECT_TRUE(Events.empty());
    Runtime.SetApplicationPaused(true);
    Runtime.SetApplicationPaused(false);
    Runtime.SetApplicationPaused(false); // the second resume has no pause to end
    EXPECT_EQ(Events, (Texts{"ended 0.0", "tick"}));
}

TEST_F(PauseGameTest, SecondPauseRestartsTheMeasurement) {
    Runtime.SetApplicationPaused(true);
    Clock.AdvanceSeconds(50);
    Runtime.SetApplicationPaused(true);
    Clock.AdvanceSeconds(40.25);
    Runtime.SetApplicationPaused(false);
    // The second pause replaces the first start time. Measured from the first pause, the text
    // would be "ended 90.2".
    EXPECT_EQ(Events, (Texts{"ended 40.2", "tick"}));
}

TEST_F(PauseGameTest, DaylightSavingChangeDuringThePauseKeepsTheRealDuration) {
    // Both cases start at 00:30 UTC and cross the zone's changeover at 01:00 UTC. Local time goes
    // from 01:30 to 03:30 in March and from 02:30 to 02:30 in October, so subtracting local times
    // would give 7200 or 0 seconds, not 3600.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        DateTime PauseAt;
        const char* Expected;
    };
    const Case cases[] = {
        {DateTime::FromParts(2024, 3, 31, 0, 30, 0, 0, DateTimeKind::Utc), "ended 3600.0"},  // spring forward
        {DateTime::FromParts(2024, 10, 27, 0, 30, 0, 0, DateTimeKind::Utc), "ended 3600.0"}, // fall back
    };
    for (const auto& c : cases) {
        Events.clear();
        Clock.Set(c.PauseAt);
        Runtime.SetApplicationPaused(true);
        Clock.AdvanceSeconds(3600);
        Runtime.SetApplicationPaused(false);
        EXPECT_EQ(Events, (Texts{c.Expected, "tick"}));
    }
}

} // namespace
