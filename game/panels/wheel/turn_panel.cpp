#include "game/panels/wheel/turn_panel.h"

#include <cmath>
#include <string>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "game/bridge/ad_show.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/rewarded_video.h"
#include "game/panels/wheel/wheel_prizes.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/home_counters.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(TurnPanel)

namespace {

// Sectors 1 to 7: the eighth is never drawn.
int DrawWheelSector() { return engine::Random::Range(1, kWheelSectors); }

// Pays sector `id` and, with `showTips`, shows it in the tips panel with
// `onTaken` as its follow-up (without: a wheel being destroyed, which must
// not reach for panels then).
void PayWheelPrize(int id, bool showTips, std::function<void()> onTaken) {
  const WheelPrize prize = PrizeOfSector(id);
  engine::LogInfo("wheel", "奖牌ID:" + std::to_string(id));
  if (!prize.log.empty()) engine::LogInfo("wheel", prize.log);
  BrawnManager& progress = BrawnManager::Instance();
  if (prize.coins > 0) progress.AddCoins(prize.coins);
  if (prize.brawns > 0) progress.AddBrawns(prize.brawns);
  if (!showTips) return;
  if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>()) {
    tips->UpdateContext(prize.tipsType, prize.count, std::move(onTaken));
  }
}

// The five spins of a video answered once its wheel had gone: each drawn
// and paid, shown one after another in the tips panel.
void PayRunWithoutWheel() {
  engine::LogInfo("wheel", "the wheel closed before its video's answer; its five spins are paid without it");
  for (int i = 0; i < TurnPanel::kFiveDraws; ++i) PayWheelPrize(DrawWheelSector(), true, RefreshHomeCounters);
}

}  // namespace

void TurnPanel::Describe(engine::TypeBuilder<TurnPanel>& t) {
  DescribeBase(t);
  t.Field("turnTable", &TurnPanel::turnTable)
      .Field("adDrawBtn", &TurnPanel::adDrawBtn)
      .Field("coinDrawBtn", &TurnPanel::coinDrawBtn)
      .Field("closeBtn", &TurnPanel::closeBtn)
      .Field("price", &TurnPanel::price)
      .Field("drawPrice", &TurnPanel::drawPrice);
}

void TurnPanel::Init() {
  price->text = "X" + std::to_string(drawPrice);
  adDrawBtn->onClick.Subscribe([this] {
    AdPlayTurn();
    PlayButtonSound();
  });
  coinDrawBtn->onClick.Subscribe([this] {
    PlayTurn();
    PlayButtonSound();
  });
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<TurnPanel>();
    PlayButtonSound();
  });
}

void TurnPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void TurnPanel::HidePanel(std::function<void()> cellBack) {
  Settle(true);
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void TurnPanel::OnDestroy() { Settle(false); }

void TurnPanel::PlayTurn() {
  if (m_busy) {
    engine::LogInfo("wheel", "a coin spin pressed while the wheel is busy is ignored");
    return;
  }
  BrawnManager& progress = BrawnManager::Instance();
  if (drawPrice > progress.Coins()) {
    UIManager::Instance().ShowPanel<GetCoinsPanel>();
    return;
  }
  progress.DelCoins(drawPrice);
  if (MainPanel* home = UIManager::Instance().FindPanel<MainPanel>()) home->ChangeCoins();
  isFiveDraw = false;
  StartBusy();
  PlayDraw();
}

void TurnPanel::AdPlayTurn() {
  if (m_busy) {
    engine::LogInfo("wheel", "the five-spin video pressed while the wheel is busy is ignored");
    return;
  }
  // Busy while the video is asked for, so no coin spin starts beside the run
  // and no second request is made. Close stays usable: the native layer may
  // never answer, and a late answer finds the wheel gone and pays without it.
  StartBusy();
  if (engine::ui::Button* close = closeBtn.Get()) close->interactable = true;
  const engine::Ref<TurnPanel> self(this);
  RequestRewardedVideo("Draws", [self](bool watched) {
    TurnPanel* panel = self.Get();
    if (panel && !panel->IsExiting()) {
      panel->OnVideo(watched);
    } else if (watched) {
      PayRunWithoutWheel();
    } else {
      AdShow::AdAlert("抽奖失败!", "Lottery failed!");
    }
  });
}

void TurnPanel::OnVideo(bool watched) {
  if (!watched) {
    EndBusy();
    AdShow::AdAlert("抽奖失败!", "Lottery failed!");
    return;
  }
  isFiveDraw = true;
  m_busy = true;  // a wheel closed and opened again while the video played starts fresh
  m_runActive = true;
  m_run = StartRoutine(PlayFiveDraw());
}

void TurnPanel::PlayDraw() {
  SetButtons(false);
  if (sequence) {
    engine::Tweens::Kill(sequence);
    sequence = 0;
  }
  const int turns = engine::Random::Range(4, 6);
  dwId = DrawWheelSector();
  m_spinUnpaid = true;
  const float z0 = turnTable->GetTransform().LocalEulerAngles().z;
  const float angle = 360.0f * static_cast<float>(turns) + 360.0f - RestAngleOfSector(dwId) + z0;
  // The rotation itself runs linearly; the sequence's ease shapes the whole turn.
  engine::Tween& turn =
      engine::Tweens::RotateBy(turnTable, engine::Vec3(0.0f, 0.0f, -angle), kTurnSeconds).SetEase(engine::Ease::Linear);
  engine::Sequence& run = engine::Tweens::Sequence();
  run.Append(turn);
  run.SetEase(engine::Ease::InOutCubic).OnUpdate([this] { OnTurnUpdate(); }).OnComplete([this] {
    sequence = 0;
    RestOnDrawnSector();
    OnTurnFinished();
  });
  sequence = run.Id();
}

engine::Routine TurnPanel::PlayFiveDraw() {
  int drawCount = kFiveDraws;
  do {
    Drawflag = false;
    PlayDraw();
    drawCount -= 1;
    m_runSpinsLeft = drawCount;
    co_await engine::WaitUntil(NextSpinReleased());
  } while (drawCount >= 1);
  engine::LogInfo("wheel", "结束抽奖");
  Drawflag = false;
  m_runActive = false;
  m_run = 0;
  EndBusy();
}

std::function<bool()> TurnPanel::NextSpinReleased() {
  return [this] { return Drawflag; };
}

void TurnPanel::RestOnDrawnSector() {
  // The eased turn ends a hair off the sector (sector 1 would read back as
  // 359.9999), and the next spin adds its starting angle: a whole extra turn.
  engine::Transform& wheel = turnTable->GetTransform();
  engine::Vec3 angles = wheel.LocalEulerAngles();
  angles.z = std::fmod(RestAngleOfSector(dwId), 360.0f);
  wheel.SetLocalEulerAngles(angles);
}

void TurnPanel::OnTurnUpdate() { Drawflag = false; }

void TurnPanel::OnTurnFinished() {
  m_spinUnpaid = false;
  const engine::Ref<TurnPanel> self(this);
  PayWheelPrize(dwId, true, [self] {
    if (TurnPanel* panel = self.Get()) {
      panel->TakePrize();
    } else {
      RefreshHomeCounters();
    }
  });
}

void TurnPanel::TakePrize() {
  if (m_runActive) {
    // Releases the run's next spin; the buttons stay disabled until the run is over.
    Drawflag = true;
  } else if (m_busy && !m_spinUnpaid) {
    EndBusy();
  }
  RefreshHomeCounters();
}

void TurnPanel::Settle(bool showTips) {
  if (!m_busy) return;
  if (sequence) {
    engine::Tweens::Kill(sequence);
    sequence = 0;
  }
  if (m_run) {
    StopRoutine(m_run);
    m_run = 0;
  }
  const int owed = m_runActive ? m_runSpinsLeft : 0;
  if (m_spinUnpaid || owed > 0) engine::LogInfo("wheel", "the wheel closed mid-spin; what it owes is paid now");
  if (m_spinUnpaid) {
    m_spinUnpaid = false;
    PayWheelPrize(dwId, showTips, RefreshHomeCounters);
  }
  for (int i = 0; i < owed; ++i) PayWheelPrize(DrawWheelSector(), showTips, RefreshHomeCounters);
  m_runActive = false;
  m_runSpinsLeft = 0;
  m_busy = false;
}

void TurnPanel::SetButtons(bool interactable) {
  for (const engine::Ref<engine::ui::Button>& button : {adDrawBtn, coinDrawBtn, closeBtn}) {
    if (engine::ui::Button* b = button.Get()) b->interactable = interactable;
  }
}

void TurnPanel::StartBusy() {
  m_busy = true;
  SetButtons(false);
}

void TurnPanel::EndBusy() {
  m_busy = false;
  SetButtons(true);
}
