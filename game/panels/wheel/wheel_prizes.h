#pragma once
// The lucky wheel's eight 45-degree sectors: what each pays, how the tips
// panel shows it and the log line it writes. Sector `id` (1..8) is under
// the pointer when the wheel rests at 45 x (id - 1) degrees about z.
#include <string_view>

struct WheelPrize {
  int coins = 0;
  int brawns = 0;
  int tipsType = 0;  // the tips panel's reward type: 1 coins, 2 brawns, 0 nothing
  int count = 0;     // the amount the tips panel shows
  std::string_view log;
};

inline constexpr int kWheelSectors = 8;
inline constexpr float kWheelSectorDegrees = 45.0f;

// The prize of sector `id`; any other id pays nothing and shows type 0 with count 0.
WheelPrize PrizeOfSector(int id);
// The wheel's z angle, in degrees, at which sector `id` is under the pointer.
inline float RestAngleOfSector(int id) { return kWheelSectorDegrees * static_cast<float>(id - 1); }
