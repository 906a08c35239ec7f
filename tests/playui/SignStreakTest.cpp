// The sign-in streak's rules on local calendar times: how a stored streak stands at a given
// moment (month and year ends, the 48-hour limit, a clock set back, damaged entries). The walk
// through the seven slots is played on the dialog (SignLayerTest).
#include "Common/SignStreak.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <ostream>
#include <string>

namespace {

// A local date and time as the machine's clock would give it.
std::time_t localTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// A stored streak, in plain values (a table of std::strings trips GCC's uninitialised check).
struct Stored {
    const char* lastDay;
    int getCount;
    bool hasGet;
    SignRecord record() const { return {lastDay, getCount, hasGet}; }
};

struct StreakCase {
    const char* name;
    Stored stored;
    std::time_t now;
    Stored expected;
};

void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class SignStreakUpdate : public ::testing::TestWithParam<StreakCase> {};

TEST_P(SignStreakUpdate, BringsTheStoredStreakUpToDate) {
    const StreakCase& c = GetParam();
    const SignRecord got = SignStreak::update(c.stored.record(), c.now);
    EXPECT_EQ(got.lastDay, std::string(c.expected.lastDay));
    EXPECT_EQ(got.getCount, c.expected.getCount);
    EXPECT_EQ(got.hasGet, c.expected.hasGet);
}

constexpr Stored kNoHistory{"", 0, false};

INSTANTIATE_TEST_SUITE_P(
    Calendar, SignStreakUpdate,
    ::testing::Values(
        StreakCase{"NoHistory", kNoHistory, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"CollectedToday", {"20240710", 3, true}, localTime(2024, 7, 10, 23, 59, 59), {"20240710", 3, true}},
        StreakCase{"AMinuteBeforeAndAfterMidnight",
                   {"20240709", 1, true},
                   localTime(2024, 7, 10, 0, 1),
                   {"20240709", 1, false}},
        StreakCase{"MonthEnd", {"20240131", 2, true}, localTime(2024, 2, 1, 0, 1), {"20240131", 2, false}},
        StreakCase{"LeapDay", {"20240229", 4, true}, localTime(2024, 3, 1, 9), {"20240229", 4, false}},
        StreakCase{"ThirtiethToFirst", {"20240630", 6, true}, localTime(2024, 7, 1, 18), {"20240630", 6, false}},
        StreakCase{"YearEnd", {"20231231", 5, true}, localTime(2024, 1, 1, 10), {"20231231", 5, false}},
        // 48 hours after the last day's midnight the streak still holds; a second later not.
        StreakCase{"TwoDaysLaterAtMidnight",
                   {"20240708", 3, true},
                   localTime(2024, 7, 10, 0, 0, 0),
                   {"20240708", 3, false}},
        StreakCase{"TwoDaysLaterASecondAfterMidnight",
                   {"20240708", 3, true},
                   localTime(2024, 7, 10, 0, 0, 1),
                   {"20240708", 0, false}},
        StreakCase{"MissedTheLastDayOfTheYear",
                   {"20231230", 5, true},
                   localTime(2024, 1, 1, 8),
                   {"20231230", 0, false}},
        StreakCase{"MonthsLater", {"20240101", 6, false}, localTime(2024, 7, 10), {"20240101", 0, false}},
        // The clock went back behind the last collection: nothing is due.
        StreakCase{"LastDayTomorrow", {"20240711", 2, true}, localTime(2024, 7, 10, 23), {"20240711", 2, true}},
        StreakCase{"LastDayNextYearNotMarkedCollected",
                   {"20250101", 2, false},
                   localTime(2024, 12, 31, 23),
                   {"20250101", 2, true}},
        // A last day that is no date is no history.
        StreakCase{"ShortDay", {"2024071", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"LongDay", {"202407100", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"DashedDay", {"2024-7-10", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"Letters", {"2024O710", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"Month13", {"20241310", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"February30", {"20240230", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"Day00", {"20240700", 3, true}, localTime(2024, 7, 10), kNoHistory},
        StreakCase{"NegativeCount", {"20240710", -4, true}, localTime(2024, 7, 10), {"20240710", 0, true}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SignStreak, WritesTheLocalDateAsEightDigits) {
    EXPECT_EQ(SignStreak::localDay(localTime(2024, 1, 5, 0, 0, 0)), "20240105");
    EXPECT_EQ(SignStreak::localDay(localTime(2023, 12, 31, 23, 59, 59)), "20231231");
    EXPECT_EQ(SignStreak::dayStart("20240105"), localTime(2024, 1, 5, 0, 0, 0));
}

TEST(SignStreak, ACountAtTheLimitKeepsItsPlaceInTheRound) {
    SignRecord record{"20240709", INT_MAX, true};  // INT_MAX = 7 * 306783378 + 1: slot 2 is next
    record = SignStreak::update(record, localTime(2024, 7, 10));
    EXPECT_EQ(SignStreak::collect(record, localTime(2024, 7, 10)), 3);
    EXPECT_EQ(record.getCount, 2);
}

} // namespace
