#pragma once
// One ring of the tower: breaks when the ball has dropped below it or smashes
// it in power mode, throws its pieces off and reports the points it was worth.
#include "render/material.h"
#include "runtime/engine.h"

namespace Velt::Core {

class GroundSet : public engine::Component {
 public:
  float _targetOffset = 2.0f;
  engine::Vec3 _forcePower{0.0f};
  engine::Vec3 _torquePower{0.0f};
  float _destroyCountdown = 2.0f;
  bool _isDestroyed = false;
  engine::Ref<engine::SceneObject> _target;
  bool _isDestroy = false;
  int _maxScore = 4;

  static inline engine::Event<int> OnPieceDestroyed;

  static void Describe(engine::TypeBuilder<GroundSet>& t);

  // Breaks the ring once; `targetMat` (when set) is given to every piece.
  void DestroyPiece(const engine::MaterialRef& targetMat);
  // Something entered the ring's trigger volume (on the ring itself or in
  // the zones over its pieces): the ball's entries lower the points.
  void CountEntry(const engine::TriggerContact& contact);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override { CountEntry(contact); }
};

}  // namespace Velt::Core
