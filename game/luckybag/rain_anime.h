#pragma once
// The bags of the lucky-bag rain: from the frame the rain form first shows,
// one bag button ("UI/Btn/FDBtn") every createSpeed seconds from the spawn
// points in turn (wrapping to the first), falling slanted (DownType, from
// italicPostions, DidLine down and DidLine left) or straight down (from
// downPostions) over a random 1 to 4 seconds, while a 20 s countdown runs.
// A tapped bag counts for its rain panel and goes. When the countdown ends
// the panel hides and every bag goes, paying nothing.
//
// The bags live on the shared canvas, above every panel; whatever ends the
// rain (the countdown, the last tap, the close button, the panel destroyed)
// removes them all, and a bag that is somehow left counts for no one.
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/ui/text.h"

class FDYPanel;

class RainAnime : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> downPostions;
  std::vector<engine::Ref<engine::SceneObject>> italicPostions;
  engine::Ref<engine::ui::Text> timeText;
  float minDownSpeed = 1.0f;
  float maxDownSpeed = 4.0f;
  float createSpeed = 0.4f;
  int time = 20;
  int index = 0;
  engine::Vec3 DownLine{0.0f};
  float DidLine = 1400.0f;
  bool DownType = true;
  std::vector<engine::Ref<engine::SceneObject>> buttons;

  // Spawns one bag at the spawn point `index` (wrapped) and returns it.
  engine::SceneObject* InitBtn();
  void ClearBtn();
  void DieBtn(engine::SceneObject* bag);

  static void Describe(engine::TypeBuilder<RainAnime>& t);

 protected:
  void OnStart() override;
  void OnDestroy() override { ClearBtn(); }

 private:
  engine::Routine BtnRain();
  engine::Routine BtnDownRain();
  engine::Routine TimeDown();
  void ShowTime();
  void OnBagTapped(engine::SceneObject* bag);
  // Draws the fall's length and advances the spawn point.
  float NextFallSeconds();
};
