/*
 * Reads and writes the sign-in values in the settings store and derives the current day from the
 * stored first date. The setters do not flush, so a caller can change several values and have one
 * flush write them together.
 */
#include "game/signin/sign_in_record.h"

#include <cassert>

#include "engine/platform/wall_clock.h"
#include "engine/runtime/log.h"
#include "engine/store/settings.h"
#include "game/bridge/ad_show.h"

namespace {

constexpr const char* kCountKey = "checkDayCount";
constexpr const char* kFirstDayKey = "checkDay";

std::string StateKey(int dayIndex) {
  // Checked in debug builds; with NDEBUG an outside index would simply form another key.
  assert(dayIndex >= 0 && dayIndex < kSignDays && "sign-in day index outside the cycle's seven records");
  return "CheckInRecord" + std::to_string(dayIndex);
}

}  // namespace

int SignReward(int dayIndex) {
  switch (dayIndex) {
    case 1: return 400;
    case 2: return 600;
    case 3: return 700;
    case 4: return 900;
    case 5: return 1000;
    // Index 6 is the seventh day, the largest reward.
    case 6: return 5000;
    default: return 200;
  }
}

int SignInCount() { return engine::Settings().GetInt(kCountKey, 0); }
void SetSignInCount(int count) { engine::Settings().SetInt(kCountKey, count); }

int StoredSignState(int dayIndex) { return engine::Settings().GetInt(StateKey(dayIndex), kSignOpen); }
void StoreSignState(int dayIndex, int state) { engine::Settings().SetInt(StateKey(dayIndex), state); }

void AnchorSignInCycle() { engine::Settings().SetString(kFirstDayKey, engine::FormatLocalDate(engine::LocalNow())); }

std::optional<int> DaysSinceFirstSignIn() {
  // The count decides, not the date: a stored date with a count of 0 does not start a cycle.
  if (SignInCount() <= 0) return std::nullopt;
  const std::string stored = engine::Settings().GetString(kFirstDayKey, "");
  const std::optional<engine::LocalDateTime> firstDay = engine::ParseLocalDate(stored);
  if (!firstDay) {
    engine::LogWarning("sign",
                       "the first sign-in date \"" + stored + "\" cannot be read; the cycle goes on from today");
    AnchorSignInCycle();
    // Flushed here because this repair can happen on a plain read, with no sign-in following to
    // save it.
    SaveSignIn();
    return 0;
  }
  // First signed on the 3rd and opened on the 5th of the same month gives 2, the index of the
  // third day.
  return AdShow::AdDayDiff(*firstDay, engine::LocalNow());
}

void SaveSignIn() {
  if (!engine::Settings().Flush()) engine::LogWarning("sign", "the sign-in could not be saved; it stays pending");
}
