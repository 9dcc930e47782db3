/*
 * Reads the local clock, or a replacement for it, and does date arithmetic by turning a reading
 * into a count of days or seconds and back. The arithmetic functions assert that their readings
 * are valid, while the parsers check before they return, so text from outside goes through a
 * parser first. Formatting does no checking. The replacement clock is the only state kept here,
 * and it has no lock.
 */
#include "engine/platform/wall_clock.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// A function-local static exists from its first use, so the clock can be replaced even while other
// globals are still being initialised. The reference lets the setters write to the same object
// LocalNow reads.
std::function<LocalDateTime()>& NowSource() {
  static std::function<LocalDateTime()> source;
  return source;
}

std::chrono::sys_days CalendarDay(const LocalDateTime& when) {
  return std::chrono::sys_days{std::chrono::year{when.year} / std::chrono::month{static_cast<unsigned>(when.month)} /
                               std::chrono::day{static_cast<unsigned>(when.day)}};
}

// Seconds since 1970-01-01 00:00:00 of the same calendar; only differences
// of these are meaningful for local readings.
int64_t CalendarSeconds(const LocalDateTime& when) {
  // 1970-01-02 01:00:05 gives 86400 + 3600 + 5 = 90005. No time zone enters into it.
  return static_cast<int64_t>(CalendarDay(when).time_since_epoch().count()) * kSecondsPerDay + when.hour * 3600 +
         when.minute * 60 + when.second;
}

LocalDateTime DeviceNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, where plain localtime would share one buffer between threads.
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0. A leap second reads as 60, which IsValid would
  // refuse, so it is held at 59.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

// Reads exactly `count` decimal digits at `pos`.
std::optional<int> ReadDigits(std::string_view text, size_t pos, size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    // Signs and spaces are refused too, which a general number parser might let through.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool IsValid(const LocalDateTime& when) {
  // The month is checked before the casts below, since a negative number would wrap when made
  // unsigned.
  if (when.year < 1 || when.year > 9999 || when.month < 1 || when.month > 12 || when.day < 1) return false;
  const std::chrono::year_month_day date{std::chrono::year{when.year} /
                                         std::chrono::month{static_cast<unsigned>(when.month)} /
                                         std::chrono::day{static_cast<unsigned>(when.day)}};
  // ok() knows the month lengths and leap years: 29 February passes in 2024 and fails in 2023.
  return date.ok() && when.hour >= 0 && when.hour <= 23 && when.minute >= 0 && when.minute <= 59 && when.second >= 0 &&
         when.second <= 59;
}

LocalDateTime LocalNow() {
  const auto& source = NowSource();
  // An empty function tests false, which is how a reset brings the device clock back.
  return source ? source() : DeviceNow();
}

void SetLocalNowSource(std::function<LocalDateTime()> source) { NowSource() = std::move(source); }
void ResetLocalNowSource() { NowSource() = nullptr; }

int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  assert(IsValid(from) && IsValid(to) &&
         "SecondsBetween on an unchecked reading: parse stamps with ParseLocalDateTime");
  return CalendarSeconds(to) - CalendarSeconds(from);
}

LocalDateTime AddSeconds(const LocalDateTime& when, int64_t seconds) {
  assert(IsValid(when) && "AddSeconds on an unchecked reading");
  const int64_t total = CalendarSeconds(when) + seconds;
  // Rounds down rather than towards zero, so times before 1970 keep a second of day from 0 to
  // 86399. One second before 1970-01-01 00:00:00 is total -1: the day is -1, the second of day
  // 86399, and the result 1969-12-31 23:59:59. Truncation would give day 0 and a negative time.
  const std::chrono::sys_days day =
      std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{total}});
  const std::chrono::year_month_day date{day};
  const int64_t secondOfDay = total - static_cast<int64_t>(day.time_since_epoch().count()) * kSecondsPerDay;
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60)};
}

int64_t DaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
  assert(IsValid(from) && IsValid(to) && "DaysBetween on an unchecked reading");
  // Only the dates are subtracted, so the same date gives 0 whatever the hours.
  return static_cast<int64_t>((CalendarDay(to) - CalendarDay(from)).count());
}

std::string FormatLocalDateTime(const LocalDateTime& when) {
  char text[32];
  // Zero padding keeps a valid reading at 19 characters, the exact length ParseLocalDateTime
  // demands.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                when.minute, when.second);
  return text;
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  // "YYYY/MM/DD HH:MM:SS": fixed positions of digits and separators.
  constexpr std::string_view kShape = "0000/00/00 00:00:00";
  // The length is settled first, so the fixed positions below can be read without further bounds
  // checks.
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    // Only separators are compared here; a '0' in the shape marks a place that ReadDigits checks.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
  const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const LocalDateTime when{*year, *month, *day, *hour, *minute, *second};
  // Well-formed digits can still name no real date, such as 2023/02/30.
  if (!IsValid(when)) return std::nullopt;
  return when;
}

std::string FormatLocalDate(const LocalDateTime& when) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", when.year, when.month, when.day);
  return text;
}

std::optional<LocalDateTime> ParseLocalDate(std::string_view text) {
  // The length test must come first, because it makes reading positions 4 and 7 valid.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  const LocalDateTime when{*year, *month, *day, 0, 0, 0};
  if (!IsValid(when)) return std::nullopt;
  return when;
}

}  // namespace engine
