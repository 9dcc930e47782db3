/*
 * Records where tracked objects stood before and after each fixed step and turns those poses into
 * what a frame draws. BeforeFixedStep and AfterFixedStep must bracket each step, because the
 * second shifts the pose left by the first into `previous`. BlendedPoses reads the entries without
 * changing them, and DrawnFrame::Now turns its result into world-space corrections that
 * LocalToWorld and Pose find by walking up the parents. A DrawnFrame keeps raw object pointers and
 * matrices worked out once, so it must be taken again after objects move.
 */
#include "engine/runtime/fixed_step_poses.h"

#include <algorithm>

#include "engine/runtime/runtime.h"

namespace engine {

namespace {
RigidPose PoseOf(const SceneObject& object) {
  const Transform& t = object.GetTransform();
  return {t.Position(), t.Rotation()};
}

Mat4 MatrixOf(const RigidPose& pose) {
  return glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}
}  // namespace

// [SECTION] Recording

void FixedStepPoses::Track(SceneObject& object) {
  if (!Tracks(object)) m_entries.push_back({&object, {}, {}, false});
}

void FixedStepPoses::Untrack(const SceneObject& object) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.object.Get() == &object; });
}

bool FixedStepPoses::Tracks(const SceneObject& object) const {
  return std::ranges::any_of(m_entries, [&](const Entry& e) { return e.object.Get() == &object; });
}

void FixedStepPoses::BeforeFixedStep() {
  std::erase_if(m_entries, [](const Entry& e) { return !e.object; });
  for (Entry& e : m_entries) {
    const RigidPose now = PoseOf(*e.object);
    // An exact match means nothing touched the object since the last step, so `latest` already is
    // the pose this step starts from.
    if (e.recorded && now == e.latest) continue;
    // New, or moved by code since the last step: the step blends from here.
    e.latest = now;
    e.recorded = true;
  }
}

void FixedStepPoses::AfterFixedStep() {
  for (Entry& e : m_entries) {
    const SceneObject* object = e.object.Get();
    if (!object) continue;
    const RigidPose now = PoseOf(*object);
    // Tracked during this step (a ring that broke in a contact): no pose before it.
    e.previous = e.recorded ? e.latest : now;
    // Must come after `previous` has taken the old value. A step from x = 1 to x = 2 leaves
    // previous 1 and latest 2, drawn at 1.25 for a share of 0.25.
    e.latest = now;
    e.recorded = true;
  }
}

std::vector<std::pair<const SceneObject*, RigidPose>> FixedStepPoses::BlendedPoses(float share) const {
  std::vector<std::pair<const SceneObject*, RigidPose>> out;
  if (!m_blending) return out;
  for (const Entry& e : m_entries) {
    const SceneObject* object = e.object.Get();
    if (!object || !e.recorded || e.previous == e.latest) continue;
    // Moved since the last step: drawn where it is.
    if (PoseOf(*object) != e.latest) continue;
    const RigidPose blended{glm::mix(e.previous.position, e.latest.position, share),
                            glm::slerp(e.previous.rotation, e.latest.rotation, share)};
    out.emplace_back(object, blended);
  }
  return out;
}

// [SECTION] Drawing

DrawnFrame DrawnFrame::Now() {
  const Runtime& runtime = Runtime::Current();
  DrawnFrame frame;
  for (const auto& [object, drawn] : runtime.Poses().BlendedPoses(runtime.Time().StepShare())) {
    const RigidPose live = PoseOf(*object);
    // The correction undoes the live pose, then applies the drawn one. With no rotation, an object
    // live at x = 2 and drawn at 1.25 shifts a child at world x = 3 to 2.25. Both matrices leave
    // scale out, so the scale in LocalToWorld survives.
    frame.m_moved.push_back(
        {object, drawn, MatrixOf(drawn) * glm::inverse(MatrixOf(live)), drawn.rotation * glm::inverse(live.rotation)});
  }
  return frame;
}

const DrawnFrame::Moved* DrawnFrame::MovedAbove(const SceneObject& object) const {
  if (m_moved.empty()) return nullptr;
  // Starts at the object itself, so its own entry wins over a parent's; corrections of several
  // tracked ancestors are not combined.
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const Moved& m : m_moved)
      if (m.object == o) return &m;
  return nullptr;
}

Mat4 DrawnFrame::LocalToWorld(const SceneObject& object) const {
  const Mat4& live = object.GetTransform().LocalToWorld();
  const Moved* moved = MovedAbove(object);
  // The correction acts in world space, so it has to multiply from the left.
  return moved ? moved->correction * live : live;
}

RigidPose DrawnFrame::Pose(const SceneObject& object) const {
  const Moved* moved = MovedAbove(object);
  if (moved && moved->object == &object) return moved->drawn;
  const RigidPose live = PoseOf(object);
  if (!moved) return live;
  return {Vec3(moved->correction * Vec4(live.position, 1.0f)), moved->turn * live.rotation};
}

}  // namespace engine
