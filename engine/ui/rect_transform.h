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
// writes the local position back.
//
// The transform's rotation about z turns the element about its pivot, and
// its children with it (each turned about its own pivot by its own rotation
// added to its parents'). Layout itself ignores rotation: anchors, sizes and
// the local position are read in the parent's unturned frame, so a turning
// element keeps its rectangle and only its drawing and hit area turn.
// Of a rotation about other axes, only its z Euler angle shows.
#include <array>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/rect.h"
#include "engine/ui/turn.h"

namespace engine::ui {

// Where an element sits in canvas units: its pivot, the accumulated scale,
// the accumulated turn about the pivot and its rectangle around the pivot
// before scaling.
//
// Scale is applied in the element's own turned frame: exact for uniform
// scales (a panel popping in) and mirrors, while a parent squashed along
// one axis does not shear a turned child.
struct Placement {
  Vec2 pivotPoint{0.0f};
  Vec2 scale{1.0f};
  float rotation = 0.0f;  // radians, counter-clockwise
  Rect local;

  // The scaled rectangle before its turn: what is drawn, turned by Turning().
  Rect CanvasRect() const;
  Turn Turning() const { return Turn::About(pivotPoint, rotation); }
  // Inside the turned rectangle (edges included).
  bool Contains(Vec2 canvasPoint) const { return CanvasRect().Contains(Turning().Undo(canvasPoint)); }
  // The turned corners: lower left, lower right, upper right, upper left of
  // the unturned rectangle.
  std::array<Vec2, 4> Corners() const;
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

  // The element's rectangle in canvas units, with the scales of its chain,
  // before the turns of its chain (see Placement).
  Rect CanvasRect();
  // The middle of the element as drawn, turns included: where a tap lands on it.
  Vec2 CanvasCenter();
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
