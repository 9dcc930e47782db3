#pragma once
// The home scene: shows the home panel and, half a second later, tells the
// native layer the player is on the home screen.
#include "engine/runtime/engine.h"

class MenuScene : public engine::Component {
 public:
  void ShowAd();

  static void Describe(engine::TypeBuilder<MenuScene>& t) { t.Operation("ShowAd", &MenuScene::ShowAd); }

 protected:
  void OnStart() override;
};
