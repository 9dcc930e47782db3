#include "runtime/transform.h"

#include "runtime/scene_object.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* parent = m_owner.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), m_localPosition);
  m *= glm::mat4_cast(m_localRotation);
  return glm::scale(m, m_localScale);
}

Mat4 Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = Parent();
  m_localPosition = parent ? parent->InverseTransformPoint(world) : world;
  NoteChange();
}

Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* parent = Parent();
  m_localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
  NoteChange();
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * m_localScale : m_localScale;
}

void Transform::NoteChange() {
  ++m_changes;
  for (Transform* above = Parent(); above; above = above->Parent()) ++above->m_descendantChanges;
}

void Transform::RotateLocal(const Vec3& axis, float degrees) {
  m_localRotation = m_localRotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  NoteChange();
}

}  // namespace engine
