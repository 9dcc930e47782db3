#pragma once
// Objects moved on fixed steps (rigid bodies, a camera eased on the physics
// step) are drawn between their last two step poses, so that motion is
// smooth at any frame rate while the simulation keeps its fixed step.
//
// The physics runs at a fixed rate (50 Hz) and frames at whatever the
// display gives (60, 90, 120, 144 Hz): a frame that runs no step would show
// what the last one showed, and a frame that runs two a double jump. So the
// runtime records, for every tracked object, its world position and rotation
// after each of the last two fixed steps, and a frame is drawn at the share
// of the step that game time has run past the last one:
//   share = (game time - time of the last fixed step) / fixed delta, in [0, 1]
//   drawn = previous step pose blended towards the latest by `share`
// which puts everything moved on steps one step behind game time, all at the
// same moment: the ball, the pieces of a broken ring and the camera agree.
//
// Only what is drawn moves: transforms keep the step poses that game code
// and the physics read, so drawing never changes a run. DrawnFrame gives
// the corrections: a tracked object and everything under it (the ball's
// children: its glow, its effects) are drawn moved by the same rigid
// correction, from the pose the transform holds to the blended one; the
// nearest tracked object up the chain decides. Scale is never blended (the
// ball's squash is set every frame).
//
// An object moved outside a step since the last one (made, placed,
// teleported, or under a parent moved by code) is drawn where it is, and
// its next step blends from there: nothing slides in from where it was.
#include <utility>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/object.h"

namespace engine {

class SceneObject;

struct RigidPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const RigidPose&, const RigidPose&) = default;
};

class FixedStepPoses {
 public:
  // Tracking twice is harmless; an object that is destroyed leaves by itself.
  void Track(SceneObject& object);
  void Untrack(const SceneObject& object);
  bool Tracks(const SceneObject& object) const;
  size_t TrackedCount() const { return m_entries.size(); }

  // On by default. Off, everything is drawn where its transform is (what a
  // frame showed before blending); the step poses are recorded either way.
  bool Blending() const { return m_blending; }
  void SetBlending(bool on) { m_blending = on; }

  // The runtime's, around each fixed step: before it, objects moved since
  // the last step start afresh where they are; after it (physics and
  // contacts done), the new poses are taken.
  void BeforeFixedStep();
  void AfterFixedStep();

  // The blended poses at `share` of the step, of the tracked objects whose
  // drawn pose differs from their transform.
  std::vector<std::pair<const SceneObject*, RigidPose>> BlendedPoses(float share) const;

 private:
  struct Entry {
    Ref<SceneObject> object;
    RigidPose previous, latest;
    bool recorded = false;  // false until a step (or a move between steps) gave its poses
  };

  std::vector<Entry> m_entries;
  bool m_blending = true;
};

// What one frame draws: the world matrix and pose of any object as drawn,
// taken once for a whole frame's collection from the current runtime.
class DrawnFrame {
 public:
  // The current runtime's tracked objects at the frame's share of the step.
  static DrawnFrame Now();

  Mat4 LocalToWorld(const SceneObject& object) const;
  RigidPose Pose(const SceneObject& object) const;
  Vec3 Position(const SceneObject& object) const { return Pose(object).position; }

 private:
  struct Moved {
    const SceneObject* object;
    RigidPose drawn;
    Mat4 correction;  // from the transform's world pose to the drawn one
    Quat turn;        // the correction's rotation
  };
  // The nearest moved object at or above `object`; null: drawn where it is.
  const Moved* MovedAbove(const SceneObject& object) const;

  std::vector<Moved> m_moved;
};

}  // namespace engine
