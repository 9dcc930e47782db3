#pragma once
// The scene's interface event system. Its presence (active and enabled)
// tells gameplay input that an interface is there to take touches first; the
// interface layer answers whether a finger is over one of its elements by
// installing a query. Until one is installed no finger is over anything.
#include <functional>

#include "engine/runtime/component.h"

namespace engine {

class EventSystem : public Component {
 public:
  using PointerOverQuery = std::function<bool(int fingerId)>;

  // The first active and enabled event system, or null.
  static EventSystem* Current();
  // Null restores the default answer (no finger is over an element).
  static void SetPointerOverQuery(PointerOverQuery query);

  // Whether the finger (Input::kMouseFingerId for the mouse) is over an
  // interface element.
  bool IsPointerOverInterface(int fingerId) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
