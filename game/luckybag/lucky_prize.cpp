/*
 * Asks for a video under the given tag and, once it is reported as watched, draws a prize, credits
 * it and shows it in the tips panel. The panels only call RequestLuckyPrizeVideo; its callback
 * does the rest.
 */
#include "game/luckybag/lucky_prize.h"

#include <cassert>
#include <memory>
#include <string>

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "game/bridge/client_ide_system.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/home_counters.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"

// Bounded by its own constant, not by the table's size, so the table can hold prizes that are
// never drawn.
int DrawLuckyPrizeIndex() { return engine::Random::Range(0, kLuckyPrizesDrawn); }

void PayLuckyPrize(int index) {
  assert(index >= 0 && index < static_cast<int>(kLuckyPrizes.size()));
  const LuckyPrize& prize = kLuckyPrizes[static_cast<size_t>(index)];
  engine::LogInfo("luckybag", std::string(prize.logText));
  // Any type other than kBrawnReward is paid in coins.
  if (prize.type == TipsPanel::kBrawnReward) BrawnManager::Instance().AddBrawns(prize.count);
  else BrawnManager::Instance().AddCoins(prize.count);
  // Credited before this point, so a tips panel that fails to open costs only the message.
  if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>())
    tips->UpdateContext(prize.type, prize.count, [] { RefreshHomeCounters(); });
}

void RequestLuckyPrizeVideo(std::string_view tag) {
  // Shared by all copies of the callback and alive after this function returns. The first answer
  // uses it up, even a refusal: a later "watched" pays nothing, and no video pays twice.
  auto answered = std::make_shared<bool>(false);
  ClientIdeSystem::Control(ClientIde::Video, std::string(tag), BoolCallback([answered](bool watched) {
                             if (*answered) return;
                             *answered = true;
                             if (!watched) return;
                             engine::LogInfo("luckybag", "获得道具");
                             PayLuckyPrize(DrawLuckyPrizeIndex());
                           }));
}
