#pragma once
// The random prize of the lucky bag and of the rain, and the rewarded video
// that pays it.
#include <array>
#include <string_view>

struct LuckyPrize {
  int type;   // the tips panel's reward type: 1 coins, 2 brawns
  int count;  // coins or brawns
  std::string_view logText;
};

// Index 6 is listed but never drawn: the draw covers 0..5.
inline constexpr std::array<LuckyPrize, 7> kLuckyPrizes{{
    {1, 100, "奖励100金币"},
    {2, 1, "奖励1体力"},
    {1, 200, "奖励200金币"},
    {2, 2, "奖励2体力"},
    {1, 300, "奖励300金币"},
    {2, 3, "奖励3体力"},
    {1, 400, "奖励400金币"},
}};
inline constexpr int kLuckyPrizesDrawn = 6;

// A uniform draw of 0..5.
int DrawLuckyPrizeIndex();
// Logs and pays prize `index`, then shows it in the tips panel, whose
// confirmation refreshes the home counters. Needs no tapping panel: the
// video's answer comes after the panel has gone.
void PayLuckyPrize(int index);
// Asks for the rewarded video `tag` ("Random props", "Lucky bag rain");
// when it was watched, draws and pays one prize. The answer is taken once
// however often it is delivered.
void RequestLuckyPrizeVideo(std::string_view tag);
