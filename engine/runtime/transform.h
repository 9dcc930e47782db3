#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include <cstdint>

#include "engine/runtime/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : m_owner(owner) {}

  SceneObject& Owner() const { return m_owner; }
  Transform* Parent() const;

  const Vec3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vec3& p) {
    m_localPosition = p;
    NoteChange();
  }
  const Quat& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quat& q) {
    m_localRotation = q;
    NoteChange();
  }
  const Vec3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vec3& s) {
    m_localScale = s;
    NoteChange();
  }
  Vec3 LocalEulerAngles() const { return EulerFromQuat(m_localRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  // Product of the scales up the chain; exact only without rotated, non-uniform parents.
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const;
  const Mat4& LocalToWorld() const;
  const Mat4& WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

  // Turns by the given degrees about an axis of the object's own frame.
  void RotateLocal(const Vec3& axis, float degrees);
  void Translate(const Vec3& world) { SetPosition(Position() + world); }

  // Change counts for caches of world poses (the physics layer keeps one per
  // collider of a turning tower): Changes() grows whenever this transform's
  // local values are set or its object changes parent, DescendantChanges()
  // whenever that happens to any object below it. Only compare them.
  uint64_t Changes() const { return m_changes; }
  uint64_t DescendantChanges() const { return m_descendantChanges; }
  // Stamps: every change of any transform takes the next one. A cache made
  // when LatestStamp() was S is good while ChangedAtUpChain() is at most S.
  static uint64_t LatestStamp() { return s_lastStamp; }
  uint64_t ChangedAtUpChain() const;

 private:
  friend class SceneObject;
  void NoteChange();
  // The world pose is kept until this transform or one above it changes:
  // physics, scripts and the renderer ask for it many times a frame, and
  // most objects (a standing ring, a piece under a turning tower between
  // turns) do not move between those questions.
  bool WorldCacheFresh() const;
  void RefreshWorldCache() const;

  SceneObject& m_owner;
  Vec3 m_localPosition{0.0f};
  Quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 m_localScale{1.0f};
  uint64_t m_changes = 0;
  uint64_t m_descendantChanges = 0;

  static inline uint64_t s_lastStamp = 0;
  uint64_t m_changedAt = 0;
  mutable uint64_t m_cachedAt = 0;  // 0: not computed yet
  mutable bool m_inverseCached = false;
  mutable Mat4 m_localToWorld{1.0f};
  mutable Mat4 m_worldToLocal{1.0f};
  mutable Quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 m_lossyScale{1.0f};
};

}  // namespace engine
