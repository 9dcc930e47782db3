/*
 * Checks calendar arithmetic, text forms and the replaceable clock behind LocalDateTime. Tables of
 * dates pin down month ends, leap years and midnight, where carrying from one field to the next
 * goes wrong most easily. Formatting and parsing are tested as inverses, and the parsers must
 * answer nullopt to near misses instead of repairing them. The last test swaps the source of
 * LocalNow and must reset it, since the replacement would otherwise stay in force.
 */
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct SpanCase {
  const char* why;
  LocalDateTime from;
  // Signed: negative when the second time lies before the first, as in the "backwards" row.
  int64_t seconds;
  LocalDateTime to;
};

// Each row is checked both ways: SecondsBetween(from, to) and AddSeconds(from, seconds).
const SpanCase kSpans[] = {
    {"same second", {2024, 5, 17, 12, 0, 0}, 0, {2024, 5, 17, 12, 0, 0}},
    {"carry into the minute", {2024, 5, 17, 12, 0, 59}, 1, {2024, 5, 17, 12, 1, 0}},
    {"across midnight", {2024, 5, 17, 23, 59, 30}, 45, {2024, 5, 18, 0, 0, 15}},
    {"end of a 30-day month", {2024, 4, 30, 23, 0, 0}, 3600, {2024, 5, 1, 0, 0, 0}},
    {"leap day exists in 2024", {2024, 2, 28, 23, 59, 59}, 86401, {2024, 3, 1, 0, 0, 0}},
    {"no leap day in 2023", {2023, 2, 28, 23, 59, 59}, 1, {2023, 3, 1, 0, 0, 0}},
    {"no leap day in 1900", {1900, 2, 28, 12, 0, 0}, 86400, {1900, 3, 1, 12, 0, 0}},
    {"across new year", {2023, 12, 31, 23, 55, 0}, 600, {2024, 1, 1, 0, 5, 0}},
    {"backwards", {2024, 1, 1, 0, 0, 0}, -1, {2023, 12, 31, 23, 59, 59}},
    {"an hour of local time is an hour, daylight saving or not",
     {2024, 3, 31, 1, 30, 0},
     3600,
     {2024, 3, 31, 2, 30, 0}},
};

// Using one table for both functions shows that they are inverses. In the 2024 leap day row, one
// second reaches 29 February 00:00:00 and the other 86400 reach 1 March 00:00:00.
TEST(WallClock, SecondsBetweenAndAddSecondsAgree) {
  for (const SpanCase& row : kSpans) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(SecondsBetween(row.from, row.to), row.seconds);
    EXPECT_EQ(AddSeconds(row.from, row.seconds), row.to);
  }
}

// The time of day plays no part: two minutes across midnight count as 1, while 47 hours and 59
// minutes that cross one midnight also count as 1. The result is negative when the second date is
// earlier.
TEST(WallClock, DaysBetweenCountsCalendarDates) {
  struct Row {
    const char* why;
    LocalDateTime from, to;
    int64_t days;
  } rows[] = {
      {"same date, hours apart", {2024, 5, 17, 0, 0, 0}, {2024, 5, 17, 23, 59, 59}, 0},
      {"two minutes across midnight", {2024, 5, 17, 23, 59, 0}, {2024, 5, 18, 0, 1, 0}, 1},
      {"almost two days still counts dates", {2024, 5, 17, 0, 0, 0}, {2024, 5, 18, 23, 59, 0}, 1},
      {"over a leap day", {2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2},
      {"a week back", {2024, 1, 3, 8, 0, 0}, {2023, 12, 27, 8, 0, 0}, -7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(DaysBetween(row.from, row.to), row.days);
  }
}

// The two times are one second apart but differ in all six fields, and the earlier one has the
// larger value in each field except the year, so a comparison that did not start with the year
// would fail.
TEST(WallClock, ComparisonIsChronological) {
  const LocalDateTime earlier{2024, 12, 31, 23, 59, 59};
  const LocalDateTime later{2025, 1, 1, 0, 0, 0};
  EXPECT_LT(earlier, later);
  EXPECT_GT(AddSeconds(earlier, 2), later);
  EXPECT_EQ(AddSeconds(earlier, 1), later);
}

TEST(WallClock, StampTextRoundTripsToTheSameSecond) {
  // Years 1 and 9999 are the extremes of a four-digit year; year 1 has to be padded with zeros to
  // keep the text at 19 characters.
  const LocalDateTime samples[] = {{2024, 5, 7, 8, 9, 1},
                                   {1999, 12, 31, 23, 59, 59},
                                   {2024, 2, 29, 0, 0, 0},
                                   {1, 1, 1, 0, 0, 0},
                                   {9999, 12, 31, 12, 30, 0}};
  for (const LocalDateTime& when : samples) {
    const std::string text = FormatLocalDateTime(when);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(ParseLocalDateTime(text), when);
  }
  EXPECT_EQ(FormatLocalDateTime({2024, 5, 7, 8, 9, 1}), "2024/05/07 08:09:01");
}

// Each text misses the stamp form by one kind of error: a field out of range, a day its month
// lacks, or a wrong layout. None may be rounded into a neighbouring time, so 24:00:00 does not
// become the next day's midnight.
TEST(WallClock, ParsingRejectsAnythingButTheStampForm) {
  const char* rejected[] = {
      "",
      "2024/13/01 00:00:00",    // month 13
      "2024/00/10 00:00:00",    // month 0
      "2024/04/31 00:00:00",    // April has 30 days
      "2023/02/29 00:00:00",    // not a leap year
      "2024/05/17 24:00:00",    // hour 24
      "2024/05/17 12:60:00",    // minute 60
      "2024/05/17 12:00:60",    // leap second reading
      "2024/05/17 12:00:61",    // second 61
      "0000/05/17 12:00:00",    // year 0
      "2024/05/17 12:00:00x",   // trailing text
      "2024/05/17 12:00:00 ",   // trailing space
      " 2024/05/17 12:00:00",   // leading space
      "2024/5/17 12:00:00",     // missing digit
      "2024-05-17 12:00:00",    // other separator
      "2024/05/17T12:00:00",    // other separator
      "2024/+5/17 12:00:00",    // sign in a field
      "5/17/2024 12:00:00 PM",  // another culture's form
  };
  for (const char* text : rejected) {
    EXPECT_EQ(ParseLocalDateTime(text), std::nullopt) << '"' << text << '"';
  }
}

// The time of day is lost on the way out, so 23:59:58 is dropped without rounding up to the next
// date, and a date read back has zeros for its time.
TEST(WallClock, DateTextKeepsOnlyTheDateAndReadsBackAtMidnight) {
  EXPECT_EQ(FormatLocalDate({2024, 5, 7, 23, 59, 58}), "2024-05-07");
  EXPECT_EQ(FormatLocalDate({1, 1, 1, 0, 0, 0}), "0001-01-01");
  EXPECT_EQ(ParseLocalDate("2024-02-29"), (LocalDateTime{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ(ParseLocalDate("9999-12-31"), (LocalDateTime{9999, 12, 31, 0, 0, 0}));
  const char* rejected[] = {
      "",
      "2023-02-29",           // not a leap year
      "2024-13-01",           // month 13
      "2024-05-00",           // day 0
      "0000-05-17",           // year 0
      "2024-5-17",            // missing digit
      "2024/05/17",           // the stamp's separator
      "2024-05-17 12:00:00",  // a time of day
      "2024-05-17 ",          // trailing space
      "5/17/2024",            // another culture's short date
      "2024-+5-17",           // sign in a field
  };
  for (const char* text : rejected) {
    EXPECT_EQ(ParseLocalDate(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(WallClock, TestSourceReplacesTheDeviceClockUntilReset) {
  const LocalDateTime fixed{2001, 2, 3, 4, 5, 6};
  // The lambda holds its own copy of the time, so the source does not depend on the local
  // variable.
  SetLocalNowSource([fixed] { return fixed; });
  EXPECT_EQ(LocalNow(), fixed);
  ResetLocalNowSource();
  const LocalDateTime device = LocalNow();
  EXPECT_TRUE(IsValid(device));
  // The fixed time lies in 2001, so a device clock with a current date cannot match it by chance.
  EXPECT_NE(device, fixed);
}

}  // namespace
}  // namespace engine
