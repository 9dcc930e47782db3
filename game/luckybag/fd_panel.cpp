/*
 * Sets the player's taps against a steady drain: onBtn adds one to btnNum while ReduceProgress
 * keeps lowering it, and both redraw the slider. Init draws the goal, starts the routines and
 * wires the buttons; ShowPanel picks a picture with its texts and stops game time. The winning tap
 * and the close button both leave through the panel manager, and HidePanel gives game time back.
 */
#include "game/luckybag/fd_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "game/audio/game_sound.h"
#include "game/bridge/ad_show.h"
#include "game/luckybag/lucky_prize.h"
#include "game/luckybag/q_operate.h"
#include "game/luckybag/swing_in.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(FDPanel)

namespace {

// Both the wait in seconds and the amount taken, so the rate stays near one tap a second whatever
// the value; a smaller step only makes the bar move more smoothly.
constexpr float kDrainStep = 0.1f;  // taps lost every tenth of a second

struct BagTexts {
  std::string_view contextCh, contextEn, buttonCh, buttonEn;
};
// By fdIndex: bag, gift box, balloon, shaker.
constexpr std::array<BagTexts, 4> kBagTexts{{
    {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
    {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
    {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
    {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
}};

}  // namespace

void FDPanel::Describe(engine::TypeBuilder<FDPanel>& t) {
  DescribeBase(t);
  t.Field("FdTypeObj", &FDPanel::FdTypeObj)
      .Field("closeBtn", &FDPanel::closeBtn)
      .Field("openBtn", &FDPanel::openBtn)
      .Field("fdBtnText", &FDPanel::fdBtnText)
      .Field("fdContext", &FDPanel::fdContext)
      .Field("fdSlider", &FDPanel::fdSlider)
      .Field("btnNum", &FDPanel::btnNum)
      .Field("btnMax", &FDPanel::btnMax)
      .Field("closeBtnTime", &FDPanel::closeBtnTime)
      .Operation("onBtn", &FDPanel::onBtn)
      .Operation("onDele", &FDPanel::onDele);
}

void FDPanel::Init() {
  btnMax = engine::Random::Range(3, 8);
  StartRoutine(showBtns());
  StartRoutine(ReduceProgress());
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<FDPanel>();
    PlayButtonSound();
  });
  openBtn->onClick.Subscribe([this] { onBtn(); });
}

void FDPanel::ShowPanel() {
  BasePanel::ShowPanel();
  // All pictures go off first, as the template may have left any of them on and only the drawn one
  // is to show.
  for (const auto& picture : FdTypeObj)
    if (picture) picture->SetActive(false);
  fdIndex = engine::Random::Range(0, static_cast<int>(kBagTexts.size()));
  // The text table sets the range of the draw, so a template with fewer pictures still gets its
  // texts, just no picture. Pictures and texts share the index and must be in the same order.
  if (static_cast<size_t>(fdIndex) < FdTypeObj.size()) SwingIn(FdTypeObj[static_cast<size_t>(fdIndex)].Get());
  const BagTexts& texts = kBagTexts[static_cast<size_t>(fdIndex)];
  fdContext->text = AdShow::AdFanYi(texts.contextCh, texts.contextEn);
  fdBtnText->text = AdShow::AdFanYi(texts.buttonCh, texts.buttonEn);
  m_pause.Hold();
}

engine::Routine FDPanel::showBtns() {
  const engine::Ref<engine::SceneObject> button = &closeBtn->Owner();
  button->SetActive(true);
  // Scaled to nothing but left active, so the later tween alone brings the button into view.
  button->GetTransform().SetLocalScale(engine::Vec3(0.0f));
  co_await engine::WaitRealSeconds(static_cast<float>(closeBtnTime));
  engine::Tweens::Scale(button, 1.0f, fadeTime).SetEase(engine::Ease::OutBounce).SetRealTime(true);
}

engine::Routine FDPanel::ReduceProgress() {
  while (btnNum < static_cast<float>(btnMax)) {
    co_await engine::WaitRealSeconds(kDrainStep);
    // Stops at zero, so that idle time leaves no debt to tap off.
    btnNum = std::max(btnNum - kDrainStep, 0.0f);
    ShowProgress();
  }
}

void FDPanel::onBtn() {
  if (m_opened) return;
  btnNum += 1.0f;
  AdShow::AdVibShort();
  PlayGameSound("Sounds/FDBtn");
  ShowProgress();
  // The count is fractional: with btnMax 5, a drain of 0.3 during five taps leaves 4.7, and a
  // sixth tap is needed.
  if (btnNum < static_cast<float>(btnMax)) return;
  // Set before the request and the exit, so a further tap cannot ask for a second video.
  m_opened = true;
  fdSlider->SetValue(1.0f);
  btnNum = 0.0f;
  // The answer may come after the panel has gone: its callback holds nothing of this panel.
  RequestLuckyPrizeVideo(QOperate::RP);
  onDele();
}

void FDPanel::onDele() { UIManager::Instance().HidePanel<FDPanel>(); }

void FDPanel::HidePanel(std::function<void()> cellBack) {
  // Also set here because the close button does not pass through onBtn.
  m_opened = true;
  if (engine::SceneObject* form = engine::Runtime::Current().FindWithTag("FD")) engine::Destroy(form);
  // Must come before HideTappingPanel, which reads the time scale: still at this panel's 0, it
  // would always skip the fade.
  m_pause.Release();
  HideTappingPanel(*this, std::move(cellBack));
}
