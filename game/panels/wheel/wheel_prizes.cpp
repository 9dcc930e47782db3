/*
 * Looks up a wheel sector's prize in a constant table, coins for odd sectors and brawns for even
 * ones.
 */
#include "game/panels/wheel/wheel_prizes.h"

#include <array>

namespace {

constexpr int kWheelCoinType = 1;
constexpr int kWheelBrawnType = 2;

constexpr WheelPrize SectorCoins(int coins, std::string_view log) { return {coins, 0, kWheelCoinType, coins, log}; }
constexpr WheelPrize SectorBrawns(int brawns, std::string_view log) {
  return {0, brawns, kWheelBrawnType, brawns, log};
}

// The order is the sector numbering, so moving an entry changes its sector.
constexpr std::array<WheelPrize, kWheelSectors> kSectorPrizes = {
    SectorCoins(100, "奖励100金币"), SectorBrawns(1, "奖励1体力"),    SectorCoins(200, "奖励200金币"),
    SectorBrawns(2, "奖励2体力"),    SectorCoins(300, "奖励300金币"), SectorBrawns(3, "奖励3体力"),
    SectorCoins(400, "奖励400金币"), SectorBrawns(4, "奖励4体力"),
};

}  // namespace

WheelPrize PrizeOfSector(int id) {
  // Ids start at 1: 3 reads index 2, 200 coins; 0 and 9 pay nothing.
  if (id < 1 || id > kWheelSectors) return {};
  return kSectorPrizes[static_cast<size_t>(id - 1)];
}
