#pragma once
// The rectangle of an interface element, laid out inside its parent's
// rectangle. Anchors (0..1 of the parent) pick the parent's reference
// corners; sizeDelta is the size beyond the anchors' span; the pivot
// (0..1 of the element) is the point placed at the anchored position, and
// the one it scales about.
//
// The object's transform local position is kept as the pivot's place
// relative to the parent's pivot: moving the local position (a tween, game
// code) moves the anchored position by the same amount, and the layout
// writes the local position back. Rotation is not applied to rectangles.
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// Where an element sits in canvas units: its pivot, the accumulated scale
// and its rectangle around the pivot before scaling.
struct Placement {
  Vec2 pivotPoint{0.0f};
  Vec2 scale{1.0f};
  Rect local;
  Rect CanvasRect() const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100.0f};

  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  // Lower-left corner relative to the lower-left anchor, and upper-right
  // corner relative to the upper-right anchor.
  Vec2 OffsetMin();
  Vec2 OffsetMax();
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // The element's rectangle in canvas units, with the scales of its chain.
  Rect CanvasRect();
  // Size of its own rectangle before scaling.
  Vec2 Size() { return Layout().local.Size(); }
  Placement Layout();

  static void Describe(TypeBuilder<RectTransform>& t);

 protected:
  void OnCreate() override;

 private:
  friend Placement PlaceChild(SceneObject& child, const Placement& parent);
  void SyncFromTransform();
  Placement Place(const Placement& parent);

  Vec2 m_anchoredPosition{0.0f};
  Vec2 m_syncedLocal{0.0f};  // the local position as last written or seen
};

// Placement of `object` given its parent's, for walks down the tree; an
// object without a RectTransform takes its parent's rectangle.
Placement PlaceChild(SceneObject& child, const Placement& parent);
// Placement of any object under a canvas, walking up to the canvas.
Placement PlacementOf(SceneObject& object);

}  // namespace engine::ui
