#pragma once
// The lucky bag: one of four pictures (bag, gift box, balloon, shaker) and
// a bar that the player fills by tapping the open button faster than it
// drains (a tenth of a tap every tenth of a second). The tap that brings
// the count to btnMax asks for the "Random props" video and closes the
// panel at once; the video, when watched, pays a random prize
// (game/luckybag/lucky_prize.h). Game time stands still while the panel
// shows; its waits and animations run on real time. The close button
// grows in after closeBtnTime seconds.
#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/luckybag/game_pause_hold.h"
#include "game/ui/base_panel.h"

class FDPanel : public BasePanel {
 public:
  std::vector<engine::Ref<engine::SceneObject>> FdTypeObj;  // by fdIndex; child 0 is the animated part
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> openBtn;
  engine::Ref<engine::ui::Text> fdBtnText;
  engine::Ref<engine::ui::Text> fdContext;
  engine::Ref<engine::ui::Slider> fdSlider;
  float btnNum = 0.0f;
  int btnMax = 5;
  int closeBtnTime = 5;
  int fdIndex = 0;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  // One tap of the open button.
  void onBtn();
  // Hides this panel through the panel manager.
  void onDele();

  static void Describe(engine::TypeBuilder<FDPanel>& t);

 protected:
  void OnDestroy() override { m_pause.Release(); }

 private:
  engine::Routine showBtns();
  engine::Routine ReduceProgress();
  void ShowProgress() { fdSlider->SetValue(btnNum / static_cast<float>(btnMax)); }

  GamePauseHold m_pause;
  // Set by the tap that opens the bag: taps during the exit count no more.
  bool m_opened = false;
};
