#pragma once
// The stored side of the daily sign-in: the number of free sign-ins, the
// date of the first one (which anchors the seven-day cycle), each day's
// sign state, and the coins each day pays.
//
//   "checkDayCount"           int     free sign-ins done; 0: the cycle has not started
//   "checkDay"                text    date of the first sign-in, "YYYY-MM-DD"
//   "CheckInRecord0".."6"     int     sign state of day index 0..6 (SignState)
#include <optional>
#include <string>

// Sign state of one day, in memory and in the store.
enum SignState : int {
  kSignOpen = 0,    // not signed: every day before the first visit, the current day before signing
  kSignMakeUp = 1,  // not signed, and not the current day when last computed
  kSignDone = 2,    // signed, reward paid
};

// Days in the cycle, one record each (day indices 0..6).
inline constexpr int kSignDays = 7;

// Coins of a day by its index; indices outside 1..6 pay the 200 of day 1.
int SignReward(int dayIndex);

int SignInCount();
void SetSignInCount(int count);

// The stored state of a day index 0..6 (kSignOpen when absent).
int StoredSignState(int dayIndex);
void StoreSignState(int dayIndex, int state);

// Today's calendar date becomes the first day of the cycle.
void AnchorSignInCycle();

// Whole calendar days from the first sign-in to today (negative when the
// device date is earlier); none before the first sign-in. A stored date
// that cannot be read is logged and replaced by today's, so the cycle goes
// on from today: the days already signed stay signed and are never paid again.
std::optional<int> DaysSinceFirstSignIn();

// Writes what is pending in the store; a failure is logged and the values
// stay pending for the next flush.
void SaveSignIn();
