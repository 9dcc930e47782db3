#pragma once
// The bottom of the tower: the ball entering it completes the level, once.
#include "engine/runtime/engine.h"

namespace Velt::Core {

class FinishSet : public engine::Component {
 public:
  bool _levelComplete = false;
  static inline engine::Event<> OnLevelComplete;

 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace Velt::Core
