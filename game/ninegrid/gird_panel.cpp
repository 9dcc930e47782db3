/*
 * Runs the draws: Init strikes the opened boxes out of dwIds, and a draw then picks one of the ids
 * left, pays and stores it through PayBox and updates its cell. The free draw and the video draw
 * meet in OpenRandomBox, but a video answer that finds no initialised panel pays straight from the
 * store instead. dwIds has to agree with the stored states, since it decides which boxes the panel
 * can still draw.
 */
#include "game/ninegrid/gird_panel.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "game/bridge/ad_show.h"
#include "game/ninegrid/gird_box.h"
#include "game/panels/shop/rewarded_video.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/home_counters.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(GirdPanel)

void GirdPanel::Describe(engine::TypeBuilder<GirdPanel>& t) {
  DescribeBase(t);
  t.Field("closeBtn", &GirdPanel::closeBtn)
      .Field("openBtn", &GirdPanel::openBtn)
      .Field("freeBtn", &GirdPanel::freeBtn)
      .Field("Items", &GirdPanel::Items)
      .Field("imgs", &GirdPanel::imgs)
      .Field("sprites", &GirdPanel::sprites)
      .Field("drawLimitCount", &GirdPanel::drawLimitCount);
}

void GirdPanel::Init() {
  assert(Items.size() == kGirdBoxes && imgs.size() == kGirdBoxes && "the nine-grid panel needs nine cells");
  for (const engine::Ref<GirdItem>& item : Items) {
    item->state = StoredGirdBoxState(item->id);
    item->InitItem();
    // dwIds starts with all nine ids, so an opened box has to be struck out here, or a draw could
    // pay it again.
    if (item->state == kGirdOpened) dwIds.erase(std::remove(dwIds.begin(), dwIds.end(), item->id), dwIds.end());
  }
  for (const engine::Ref<GirdImg>& img : imgs) {
    // Type and state are set before InitItem, which picks the picture by type and grows it at once
    // for an opened box.
    img->type = GetDrawType(img->id);
    img->state = StoredGirdBoxState(img->id);
    img->InitItem();
  }
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<GirdPanel>();
    PlayButtonSound();
  });
  openBtn->onClick.Subscribe([this] {
    AdDrawBox();
    PlayButtonSound();
  });
  freeBtn->onClick.Subscribe([this] {
    DrawBox();
    PlayButtonSound();
  });
  openBtn->Owner().SetActive(false);
  // With two boxes opened dwIds holds 7 ids, which meets the limit of 9 - 2, and the video draw is
  // offered; with one opened it holds 8 and the free button stays.
  if (dwIds.size() <= kGirdBoxes - 2) OfferVideoDraw();
  m_initialised = true;
}

void GirdPanel::OfferVideoDraw() {
  openBtn->Owner().SetActive(true);
  freeBtn->Owner().SetActive(false);
}

void GirdPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void GirdPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

void GirdPanel::DrawBox() {
  if (dwIds.empty()) {
    AlertAllOpened();
    return;
  }
  // With drawLimitCount at 2, the first call opens a box, the second opens another and swaps the
  // buttons, and a third would only raise the count.
  drawCount += 1;
  if (drawCount <= drawLimitCount) OpenRandomBox();
  if (drawCount == drawLimitCount) OfferVideoDraw();
}

void GirdPanel::AdDrawBox() {
  RequestRewardedVideo("GirdDraw", [](bool due) { OnDrawVideo(due); });
}

// Static, and it looks the panel up again, so an answer that comes after the panel has gone
// touches no dead object.
void GirdPanel::OnDrawVideo(bool due) {
  if (!due) {
    AdShow::AdAlert("进行抽奖失败!", "Failed to draw lottery!");
    return;
  }
  // A panel whose first frame has not come yet has not read the store.
  GirdPanel* panel = UIManager::Instance().FindPanel<GirdPanel>();
  if (panel && panel->m_initialised) {
    if (panel->dwIds.empty()) return AlertAllOpened();
    return panel->OpenRandomBox();
  }
  const std::vector<int> unopened = UnopenedGirdBoxes();
  if (unopened.empty()) return AlertAllOpened();
  PayBox(unopened[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unopened.size())))]);
}

void GirdPanel::OpenRandomBox() {
  assert(!dwIds.empty() && "a draw needs an unopened box");
  // The random number is a position in dwIds, not a box id. The id found there then indexes Items
  // and imgs, so both lists must stand in id order.
  const int id = dwIds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dwIds.size())))];
  OnDraw(id);
  Items[static_cast<size_t>(id)]->UpdateState(kGirdOpened);
  imgs[static_cast<size_t>(id)]->ShowImg();
}

void GirdPanel::OnDraw(int dwId) {
  PayBox(dwId);
  dwIds.erase(std::remove(dwIds.begin(), dwIds.end(), dwId), dwIds.end());
}

void GirdPanel::PayBox(int dwId) {
  const GirdPrize prize = GirdBoxPrize(dwId);
  engine::LogInfo("ninegrid", prize.logText);
  // Marked before the payment, whose flush writes both at once.
  MarkGirdBoxOpened(dwId);
  if (prize.type == kGirdBrawns) BrawnManager::Instance().AddBrawns(prize.amount);
  else BrawnManager::Instance().AddCoins(prize.amount);
  SaveGirdBoxes();
  // The prize is paid and stored by now, so if no tips panel comes up, only the notice and the
  // counter refresh are lost.
  if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>()) {
    tips->UpdateContext(prize.type, prize.amount, [] { RefreshHomeCounters(); });
  }
}

void GirdPanel::AlertAllOpened() {
  AdShow::AdAlert("恭喜已领取完全部九宫格奖励!", "Congratulations on receiving all the Nine Palaces rewards!");
}

int GirdPanel::GetDrawType(int dwId) {
  if (dwId < 0 || dwId >= kGirdBoxes) return kGirdCoins;
  return dwId % 2 == 0 ? kGirdCoins : kGirdBrawns;
}

const std::string& GirdPanel::GetImg(int type) const {
  assert(sprites.size() >= 2 && "the nine-grid panel needs the coin and the brawn picture in sprites");
  return type == kGirdBrawns ? sprites[1] : sprites[0];
}
