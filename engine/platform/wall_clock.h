#pragma once
// The device's local date and time to whole seconds, and the arithmetic and
// stamp text built on it. Tests replace the clock with SetLocalNowSource.
//
// Local readings are compared as calendar values: the difference of two
// readings is what subtracting the two local date-times gives, so a daylight
// saving shift between them is not applied (an hour-long jump of the local
// clock counts as an hour that passed, or went back).
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..days in the month
  int hour = 0;
  int minute = 0;
  int second = 0;  // 0..59: a leap second reading is held at 59

  // Field order is most significant first, so the memberwise order is the
  // chronological one.
  auto operator<=>(const LocalDateTime&) const = default;
};

// True when every field is in its calendar range (year 1..9999).
bool IsValid(const LocalDateTime& when);

LocalDateTime LocalNow();
// Replaces the clock that LocalNow reads (tests); an empty function, or
// ResetLocalNowSource, goes back to the device clock.
void SetLocalNowSource(std::function<LocalDateTime()> source);
void ResetLocalNowSource();

// to − from in seconds, negative when `to` is earlier.
int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
LocalDateTime AddSeconds(const LocalDateTime& when, int64_t seconds);
// Calendar days from the date of `from` to the date of `to`; the time of day
// of both is ignored (23:59 to 00:01 the next day is 1 day).
int64_t DaysBetween(const LocalDateTime& from, const LocalDateTime& to);

// Stamp text "YYYY/MM/DD HH:MM:SS" (short date, a space, the time to whole
// seconds); ParseLocalDateTime reads exactly that form back and rejects
// anything else: other separators, missing digits, out-of-range fields,
// trailing text.
std::string FormatLocalDateTime(const LocalDateTime& when);
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

// Date-only text "YYYY-MM-DD" (ISO 8601), the same in every language and
// region; the time of day is not written. ParseLocalDate reads exactly that
// form back, at midnight, and rejects anything else as ParseLocalDateTime does.
std::string FormatLocalDate(const LocalDateTime& when);
std::optional<LocalDateTime> ParseLocalDate(std::string_view text);

}  // namespace engine
