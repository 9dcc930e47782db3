/*
 * Looks up a box's fixed prize and keeps its opened mark in the settings store. The box id is both
 * the index into the prize table and the suffix of the store key, so reordering the table changes
 * what a box pays without touching its mark.
 */
#include "game/ninegrid/gird_box.h"

#include <array>
#include <cassert>

#include "engine/runtime/log.h"
#include "engine/store/settings.h"

namespace {

constexpr std::array<GirdPrize, kGirdBoxes> kPrizes{{
    {kGirdCoins, 100, "奖励100金币"},
    {kGirdBrawns, 1, "奖励1体力"},
    {kGirdCoins, 200, "奖励200金币"},
    {kGirdBrawns, 2, "奖励2体力"},
    {kGirdCoins, 300, "奖励300金币"},
    {kGirdBrawns, 3, "奖励3体力"},
    {kGirdCoins, 400, "奖励400金币"},
    {kGirdBrawns, 4, "奖励4体力"},
    {kGirdCoins, 2000, "奖励2000金币"},
}};

}  // namespace

GirdPrize GirdBoxPrize(int id) {
  // The assert is compiled out under NDEBUG, so the caller has to keep the range.
  assert(id >= 0 && id < kGirdBoxes && "nine-grid box ids are 0..8");
  return kPrizes[static_cast<size_t>(id)];
}

std::string GirdBoxKey(int id) { return "GirdBox" + std::to_string(id); }

int StoredGirdBoxState(int id) { return engine::Settings().GetInt(GirdBoxKey(id), kGirdClosed); }

void MarkGirdBoxOpened(int id) { engine::Settings().SetInt(GirdBoxKey(id), kGirdOpened); }

void SaveGirdBoxes() {
  if (!engine::Settings().Flush())
    engine::LogWarning("ninegrid", "the opened boxes could not be saved; they stay pending");
}

std::vector<int> UnopenedGirdBoxes() {
  std::vector<int> ids;
  // Any stored value other than 1 counts as unopened.
  for (int id = 0; id < kGirdBoxes; ++id)
    if (StoredGirdBoxState(id) != kGirdOpened) ids.push_back(id);
  return ids;
}
