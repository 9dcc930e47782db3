/*
 * Leads from the intro form to the rain form and counts the bags tapped there. Init draws the goal
 * and wires both start buttons to StartRain; OnBtnClick counts up to btnMax, then asks for the
 * video and leaves through onDele. m_over ends the counting, whether the panel was won or hidden,
 * and RainOver lets others read it.
 */
#include "game/luckybag/fdy_panel.h"

#include <string>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "game/audio/game_sound.h"
#include "game/bridge/ad_show.h"
#include "game/luckybag/lucky_prize.h"
#include "game/luckybag/q_operate.h"
#include "game/luckybag/swing_in.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(FDYPanel)

void FDYPanel::Describe(engine::TypeBuilder<FDYPanel>& t) {
  DescribeBase(t);
  t.Field("rainAnime", &FDYPanel::rainAnime)
      .Field("fdItem", &FDYPanel::fdItem)
      .Field("closeBtn", &FDYPanel::closeBtn)
      .Field("openBtn", &FDYPanel::openBtn)
      .Field("formBtn", &FDYPanel::formBtn)
      .Field("OpenForm", &FDYPanel::OpenForm)
      .Field("FDYForm", &FDYPanel::FDYForm)
      .Field("btnNum", &FDYPanel::btnNum)
      .Field("btnMax", &FDYPanel::btnMax)
      .Field("closeBtnTime", &FDYPanel::closeBtnTime)
      .Operation("OnBtnClick", &FDYPanel::OnBtnClick)
      .Operation("onDele", &FDYPanel::onDele);
}

void FDYPanel::Init() {
  btnMax = engine::Random::Range(3, 8);
  StartRoutine(showBtns());
  // Sets both forms outright, so the panel starts on the intro whatever state the template was
  // saved in.
  OpenForm->SetActive(true);
  FDYForm->SetActive(false);
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<FDYPanel>();
    PlayButtonSound();
  });
  openBtn->onClick.Subscribe([this] { StartRain(); });
  formBtn->onClick.Subscribe([this] { StartRain(); });
}

// Reached from two buttons; a second call leaves the forms as they are and only repeats the sound.
void FDYPanel::StartRain() {
  OpenForm->SetActive(false);
  FDYForm->SetActive(true);
  PlayButtonSound();
}

void FDYPanel::ShowPanel() {
  BasePanel::ShowPanel();
  SwingIn(fdItem.Get());
  m_pause.Hold();
}

engine::Routine FDYPanel::showBtns() {
  const engine::Ref<engine::SceneObject> button = &closeBtn->Owner();
  button->SetActive(true);
  button->GetTransform().SetLocalScale(engine::Vec3(0.0f));
  // Real time, because ShowPanel holds game time at 0 and a game-time wait would not end. The
  // default closeBtnTime of 0 asks for no delay.
  co_await engine::WaitRealSeconds(static_cast<float>(closeBtnTime));
  engine::Tweens::Scale(button, 1.0f, fadeTime).SetEase(engine::Ease::OutBounce).SetRealTime(true);
}

void FDYPanel::OnBtnClick() {
  if (m_over) return;
  btnNum += 1;
  engine::LogInfo("luckybag", "福袋雨:" + std::to_string(btnNum));
  AdShow::AdVibShort();
  PlayGameSound("Sounds/FDBtn");
  // With btnMax 3, the first two taps return here and the third goes on to the video.
  if (btnNum < btnMax) return;
  btnNum = 0;
  // Set before the request and the exit, so that bags tapped during the fade count for nothing.
  m_over = true;
  RequestLuckyPrizeVideo(QOperate::LBR);
  onDele();
}

void FDYPanel::onDele() {
  if (rainAnime) rainAnime->ClearBtn();
  UIManager::Instance().HidePanel<FDYPanel>();
}

void FDYPanel::HidePanel(std::function<void()> cellBack) {
  m_over = true;
  // Cleared here as well because the close button skips onDele. After a win ClearBtn therefore
  // runs twice and has to bear that.
  if (rainAnime) rainAnime->ClearBtn();
  if (engine::SceneObject* form = engine::Runtime::Current().FindWithTag("FDY")) engine::Destroy(form);
  // Time comes back first, since HideTappingPanel picks the fading or the immediate exit by the
  // current time scale.
  m_pause.Release();
  HideTappingPanel(*this, std::move(cellBack));
}
