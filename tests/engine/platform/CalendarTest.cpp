/*
 * Checks local dates, the calendar that runs with the frames, and the stored preferences. The
 * fixture fixes the time zone, so that the conversions between local time and UTC give the same
 * answers on any machine.
 */
#include <cstdlib>

#include "engine/platform/Calendar.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace Ember {

// GoogleTest finds this by argument-dependent lookup, so it must stand in DateTime's namespace,
// outside the unnamed one.
void PrintTo(const DateTime& moment, std::ostream* out) {
    *out << moment.ToString();
}

namespace {

/// An hour ahead of UTC in winter and two in summer.
struct CalendarTest : EngineTest {
    CalendarTest() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    ~CalendarTest() override { unsetenv("TZ"); }
};

TEST_F(CalendarTest, ReadsEveryStoredFormAndNothingElse) {
    const DateTime moment(2027, 1, 4, 9, 5, 0);
    EXPECT_EQ(moment.ToString(), "2027/1/4 9:05:00");
    // Texts with an offset are turned into local time: 16:05 at +08:00 is 08:05 UTC, which is 9:05
    // here in winter.
    for (const char* text : {"2027/1/4 9:05:00", "2027-01-04 09:05:00", "1/4/2027 9:05:00 AM", "2027-01-04T09:05",
                             "2027-01-04T08:05:00.000Z", "2027-01-04T16:05:00+08:00"}) {
        EXPECT_EQ(DateTime::Parse(text), moment) << text;
    }
    // On the twelve-hour clock 12 AM is midnight and 12 PM is noon.
    EXPECT_EQ(DateTime::Parse("1/4/2027 12:00:00 AM"), moment.Date());
    EXPECT_EQ(DateTime::Parse("1/4/2027 12:00:00 PM"), moment.Date().AddDays(0.5));
    for (const char* text :
         {"", "soon", "2027/2/29", "2027/13/1", "2027/1/4 24:00:00", "2027/1/4 9", "2027/1/4 9:05 x"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST_F(CalendarTest, CountsMonthsAndStopsAtTheEndsOfTime) {
    // February has no 31st, so the day is cut to the 29th, the last one in 2028.
    EXPECT_EQ(DateTime(2028, 1, 31, 8).AddMonths(1), DateTime(2028, 2, 29, 8));
    EXPECT_EQ(DateTime(2027, 1, 15).AddMonths(-13), DateTime(2025, 12, 15));
    // Moments before the first or after the last one stop at that end.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddSeconds(1e300).ToString(), "9999/12/31 23:59:59");
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
}

TEST_F(CalendarTest, OnceSetRunsWithTheFramesEvenWhileTheGameStandsStill) {
    RunSeconds(3);
    // Two seconds before summer time begins. This is 0:59:58 UTC, and 4.5 s later the local clock
    // has jumped from 2 to 3.
    Calendar::Set(DateTime(2027, 3, 28, 1, 59, 58));
    Clock::SetTimeScale(0);
    RunSeconds(4.5f);

    EXPECT_EQ(Calendar::UtcNow().ToString(), "2027/3/28 1:00:02");
    EXPECT_EQ(Calendar::Now().ToString(), "2027/3/28 3:00:02");
}

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, OutliveTheProcessAndADamagedFile) {
    // Cut off in the middle of a key; reading must fall back to the default and writing must still
    // work.
    playerFolder.Write("preferences.json", "{\"cut");
    EXPECT_EQ(Preferences::GetInt("level", 7), 7);
    Preferences::SetInt("level", 3);
    Preferences::SetString("name", "骑士");
    Preferences::SetFloat("gone", 0.5f);
    Preferences::DeleteKey("gone");
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "骑士");
    // A stored text does not count as a number, so the default is returned.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

}  // namespace
}  // namespace Ember
