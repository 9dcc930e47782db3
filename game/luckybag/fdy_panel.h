#pragma once
// The lucky-bag rain: an intro form with a swinging picture and two buttons
// that start the rain, then the rain form (its RainAnime) where the player
// taps btnMax falling bags within 20 seconds. The tap that reaches btnMax
// clears the rain, asks for the "Lucky bag rain" video and closes the
// panel; a rain that runs out closes it without a prize. Game time stands
// still while the panel shows; its waits and animations run on real time.
#include <functional>

#include "engine/ui/button.h"
#include "game/luckybag/game_pause_hold.h"
#include "game/luckybag/rain_anime.h"
#include "game/ui/base_panel.h"

class FDYPanel : public BasePanel {
 public:
  engine::Ref<RainAnime> rainAnime;
  engine::Ref<engine::SceneObject> fdItem;  // child 0 is the animated part
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> openBtn;
  engine::Ref<engine::ui::Button> formBtn;
  engine::Ref<engine::SceneObject> OpenForm;
  engine::Ref<engine::SceneObject> FDYForm;
  int btnNum = 0;
  int btnMax = 5;
  int closeBtnTime = 0;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  // One bag tapped; does nothing once the rain is over.
  void OnBtnClick();
  // Clears the rain and hides this panel.
  void onDele();
  bool RainOver() const { return m_over; }

  static void Describe(engine::TypeBuilder<FDYPanel>& t);

 protected:
  void OnDestroy() override { m_pause.Release(); }

 private:
  engine::Routine showBtns();
  void StartRain();

  GamePauseHold m_pause;
  bool m_over = false;
};
