/*
 * Lays elements out from the root canvas down: each placement is computed from its parent's, and a
 * query on one element first walks up its ancestors. The anchored position and the transform's
 * local position are kept in step, so the accessors and the layout first take in movement made on
 * the transform. Layout then overwrites the local position, which means that even size and
 * rectangle queries write to transforms.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Rect Placement::CanvasRect() const {
  const Vec2 a = pivotPoint + scale * local.min;
  const Vec2 b = pivotPoint + scale * local.max;
  return {glm::min(a, b), glm::max(a, b)};  // a negative scale mirrors
}

std::array<Vec2, 4> Placement::Corners() const {
  const Rect r = CanvasRect();
  const Turn turn = Turning();
  return {turn.Apply(r.min), turn.Apply({r.max.x, r.min.y}), turn.Apply(r.max), turn.Apply({r.min.x, r.max.y})};
}

namespace {

// The turn about z of a local rotation, in radians: the angle the rotation
// gives the x axis in the xy plane, as the z of its Euler angles.
float TurnAboutZ(const Quat& rotation) {
  if (rotation.z == 0.0f && rotation.x == 0.0f && rotation.y == 0.0f) return 0.0f;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  return std::atan2(m[0][1], m[1][1]);
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::m_anchoredPosition);
}

// Takes the starting place as already seen, so it does not count as a move.
void RectTransform::OnCreate() { m_syncedLocal = Vec2(GetTransform().LocalPosition()); }

void RectTransform::SyncFromTransform() {
  const Vec2 local(GetTransform().LocalPosition());
  // With anchored 10 and last seen 40, a tween to 45 makes the anchored position 15.
  m_anchoredPosition += local - m_syncedLocal;
  m_syncedLocal = local;
}

Vec2 RectTransform::AnchoredPosition() {
  SyncFromTransform();
  return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  SyncFromTransform();
  const Vec2 delta = position - m_anchoredPosition;
  m_anchoredPosition = position;
  Vec3 local = GetTransform().LocalPosition();
  local += Vec3(delta, 0.0f);
  GetTransform().SetLocalPosition(local);
  m_syncedLocal = Vec2(local);
}

Vec2 RectTransform::OffsetMin() { return AnchoredPosition() - sizeDelta * pivot; }
Vec2 RectTransform::OffsetMax() { return AnchoredPosition() + sizeDelta * (Vec2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - OffsetMin();
  // The size gives up what the corner gained, and the shift below holds the opposite corner still.
  // With pivot 0.5, raising the minimum by 10 shrinks the size by 10 and moves the pivot by 5.
  sizeDelta -= change;
  SetAnchoredPosition(AnchoredPosition() + change * (Vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - OffsetMax();
  sizeDelta += change;
  SetAnchoredPosition(AnchoredPosition() + change * pivot);
}

Placement RectTransform::Place(const Placement& parent) {
  // Must come before the write-back below, which would otherwise erase a move made since the last
  // layout.
  SyncFromTransform();
  const Rect& p = parent.local;
  const Vec2 cornerMin = p.min + anchorMin * p.Size();
  const Vec2 cornerMax = p.min + anchorMax * p.Size();
  // A parent from -50 to 50 with anchors 0 and 1, size delta -20, pivot 0 and anchored 10 gives
  // size 80 and local -40, so the element spans -40 to 40.
  const Vec2 size = cornerMax - cornerMin + sizeDelta;
  const Vec2 local = cornerMin + (cornerMax - cornerMin) * pivot + m_anchoredPosition;

  // Write the layout back so the local position reads as the pivot's place.
  Vec3 written = GetTransform().LocalPosition();
  written.x = local.x;
  written.y = local.y;
  GetTransform().SetLocalPosition(written);
  m_syncedLocal = local;

  Placement out;
  // Scale first, then turn: with parent pivot (100, 100), scale 2 and a quarter turn, local (10,
  // 0) goes to (120, 100), then (100, 120).
  out.pivotPoint = parent.Turning().Apply(parent.pivotPoint + parent.scale * local);
  out.scale = parent.scale * Vec2(GetTransform().LocalScale());
  // A mirroring parent turns its children the other way round.
  const float turnSense = parent.scale.x * parent.scale.y < 0.0f ? -1.0f : 1.0f;
  out.rotation = parent.rotation + turnSense * TurnAboutZ(GetTransform().LocalRotation());
  out.local = {-pivot * size, (Vec2(1.0f) - pivot) * size};
  return out;
}

Placement PlaceChild(SceneObject& child, const Placement& parent) {
  if (auto* canvas = child.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->RootPlacement();
  if (auto* rect = child.GetComponent<RectTransform>()) return rect->Place(parent);
  return parent;
}

Placement PlacementOf(SceneObject& object) {
  if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->RootPlacement();
  // The walk up ends at a root canvas; without one, the topmost object is laid out against an
  // empty rectangle at the origin.
  const Placement parent = object.Parent() ? PlacementOf(*object.Parent()) : Placement{};
  return PlaceChild(object, parent);
}

Placement RectTransform::Layout() { return PlacementOf(Owner()); }
Rect RectTransform::CanvasRect() { return Layout().CanvasRect(); }

Vec2 RectTransform::CanvasCenter() {
  const Placement p = Layout();
  return p.Turning().Apply(p.CanvasRect().Center());
}

}  // namespace engine::ui
