#pragma once
// A safe piece of a ring: wears the level's colour from its first frame.
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/engine.h"
#include "game/core/game_data.h"

class Piece : public engine::Component {
 public:
  std::shared_ptr<Velt::Core::GameData> _data;
  engine::Ref<engine::MeshRenderer> _renderer;

  static void Describe(engine::TypeBuilder<Piece>& t) { t.Field("_data", &Piece::_data); }

 protected:
  void OnCreate() override { _renderer = GetComponent<engine::MeshRenderer>(); }
  void OnStart() override;
};
