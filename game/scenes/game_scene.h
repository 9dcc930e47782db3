#pragma once
// Prepares the game scene: gives the ball the skin chosen in the shop (its
// first frame runs before the ball's, which reads `currentSkin`), opens the
// in-game panel and the start hint (with the in-game ad placement), and a
// second into the level tells the native layer a run is under way.
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/engine.h"

class GameScene final : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> ball;
  std::vector<engine::MaterialRef> skins;
  engine::MaterialRef currentSkin;
  std::string SaveCurrentSkinName = "CurrentKorriSkinNum";

  void ShowAd();

  static void Describe(engine::TypeBuilder<GameScene>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ChooseSkin();
  void ShowHint();
};
