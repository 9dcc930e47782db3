#pragma once
// One ring of the tower: breaks when the ball has dropped below it or smashes
// it in power mode, throws its pieces off and reports the points it was worth.
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/engine.h"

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
  // Played where the ball passes the ring when it breaks, in the colour of
  // its safe pieces (juice drops of the fruit); optional.
  engine::TemplateRef _breakBurst;

  static inline engine::Event<int> OnPieceDestroyed;

  static void Describe(engine::TypeBuilder<GroundSet>& t);

  // Breaks the ring once; `targetMat` (when set) is given to every piece.
  void DestroyPiece(const engine::MaterialRef& targetMat);
  // The ring's trigger volume is every trigger on the ring itself and in the
  // zones over its pieces. Something entering one of them while it is in
  // none has entered the volume: the ball's entries lower the points. A ball
  // touching two zones at once, or carried from zone to zone as the tower
  // turns, is still in the volume and counts once.
  void ZoneEntered(const engine::TriggerContact& contact);
  void ZoneLeft(const engine::TriggerContact& contact);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override { ZoneEntered(contact); }
  void OnTriggerExit(const engine::TriggerContact& contact) override { ZoneLeft(contact); }

 private:
  void CountEntry(const engine::TriggerContact& contact);
  // The main colour of the first safe piece, before a smash recolours it.
  engine::Color JuiceColour() const;
  void Burst(const engine::Color& juice);

  // What is inside the volume, with the number of its triggers each is in.
  struct Inside {
    engine::Ref<engine::SceneObject> object;
    int zones = 0;
  };
  std::vector<Inside>::iterator InsideEntryOf(const engine::SceneObject* other);

  std::vector<Inside> m_inside;
};

}  // namespace Velt::Core
