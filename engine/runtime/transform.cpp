#include "engine/runtime/transform.h"

#include <algorithm>

#include "engine/runtime/scene_object.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* parent = m_owner.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
  // Translation * rotation * scale, written out: the columns are the
  // rotated axes stretched by the scale.
  const glm::mat3 r = glm::mat3_cast(m_localRotation);
  return Mat4(Vec4(r[0] * m_localScale.x, 0.0f), Vec4(r[1] * m_localScale.y, 0.0f), Vec4(r[2] * m_localScale.z, 0.0f),
              Vec4(m_localPosition, 1.0f));
}

bool Transform::WorldCacheFresh() const {
  if (m_cachedAt == 0) return false;
  for (const Transform* t = this; t; t = t->Parent())
    if (t->m_changedAt > m_cachedAt) return false;
  return true;
}

void Transform::RefreshWorldCache() const {
  if (WorldCacheFresh()) return;
  if (const Transform* parent = Parent()) {
    parent->RefreshWorldCache();
    m_localToWorld = parent->m_localToWorld * LocalMatrix();
    m_worldRotation = parent->m_worldRotation * m_localRotation;
    m_lossyScale = parent->m_lossyScale * m_localScale;
  } else {
    m_localToWorld = LocalMatrix();
    m_worldRotation = m_localRotation;
    m_lossyScale = m_localScale;
  }
  m_inverseCached = false;
  // Good while every transform up the chain keeps a stamp no later than
  // this; the next change anywhere takes a later one. At stamp 0 (nothing
  // ever changed) the cache is simply rebuilt each time.
  m_cachedAt = s_lastStamp;
}

const Mat4& Transform::LocalToWorld() const {
  RefreshWorldCache();
  return m_localToWorld;
}

const Mat4& Transform::WorldToLocal() const {
  RefreshWorldCache();
  if (!m_inverseCached) {
    m_worldToLocal = glm::inverse(m_localToWorld);
    m_inverseCached = true;
  }
  return m_worldToLocal;
}

// The pose getters use the kept world matrix when it is still good, and
// otherwise ask the parent's: most questions are about leaves (a piece, a
// ring set under the turning tower), whose own matrix nobody else needs.
Vec3 Transform::Position() const {
  if (WorldCacheFresh()) return Vec3(m_localToWorld[3]);
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = Parent();
  m_localPosition = parent ? parent->InverseTransformPoint(world) : world;
  NoteChange();
}

Quat Transform::Rotation() const {
  if (WorldCacheFresh()) return m_worldRotation;
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* parent = Parent();
  m_localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
  NoteChange();
}

Vec3 Transform::LossyScale() const {
  if (WorldCacheFresh()) return m_lossyScale;
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * m_localScale : m_localScale;
}

uint64_t Transform::ChangedAtUpChain() const {
  uint64_t latest = 0;
  for (const Transform* t = this; t; t = t->Parent()) latest = std::max(latest, t->m_changedAt);
  return latest;
}

void Transform::NoteChange() {
  ++m_changes;
  m_changedAt = ++s_lastStamp;
  for (Transform* above = Parent(); above; above = above->Parent()) ++above->m_descendantChanges;
}

void Transform::RotateLocal(const Vec3& axis, float degrees) {
  m_localRotation = m_localRotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  NoteChange();
}

}  // namespace engine
