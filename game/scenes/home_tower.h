#pragma once
// A short tower of the game's own rings turning slowly behind the home
// panel, so the home screen shows what the game looks like. It is scenery:
// every component of its rings but their renderers is switched off before it
// is created, so no collider joins the physics world, no ring looks for the
// ball or scores, and no piece picks up the level's colour. It draws no
// random numbers either, so a seeded run builds the same level towers.
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/engine.h"

class HomeTower : public engine::Component {
 public:
  // The rings from the top down, one row each, every row turned a little
  // further than the one above.
  std::vector<engine::TemplateRef> _rings;
  engine::TemplateRef _pilar;
  // What the safe pieces wear; none keeps their template's colour.
  engine::MaterialRef _pieceMaterial;
  float _spaceBetweenObstacle = 3.0f;
  float _rowTurn = 47.0f;    // degrees between one row and the next
  float _turnSpeed = 14.0f;  // degrees per second of game time
  float _angle = 0.0f;

  static void Describe(engine::TypeBuilder<HomeTower>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SpawnRow(const engine::TemplateRef& ring, int row);
  void SpawnPilar();
};
