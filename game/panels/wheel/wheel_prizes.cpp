#include "game/panels/wheel/wheel_prizes.h"

#include <array>

namespace {

constexpr int kCoinType = 1;
constexpr int kBrawnType = 2;

constexpr WheelPrize Coins(int coins, std::string_view log) { return {coins, 0, kCoinType, coins, log}; }
constexpr WheelPrize Brawns(int brawns, std::string_view log) { return {0, brawns, kBrawnType, brawns, log}; }

constexpr std::array<WheelPrize, kWheelSectors> kPrizes = {
    Coins(100, "奖励100金币"), Brawns(1, "奖励1体力"), Coins(200, "奖励200金币"), Brawns(2, "奖励2体力"),
    Coins(300, "奖励300金币"), Brawns(3, "奖励3体力"), Coins(400, "奖励400金币"), Brawns(4, "奖励4体力"),
};

}  // namespace

WheelPrize PrizeOfSector(int id) {
  if (id < 1 || id > kWheelSectors) return {};
  return kPrizes[static_cast<size_t>(id - 1)];
}
