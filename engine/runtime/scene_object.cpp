/*
 * Maintains the scene tree: parent and child links, sibling order, the scene number and the cached
 * active state. SetActive and SetParent both end in RefreshActiveInHierarchy, which recomputes the
 * cache downwards and tells the runtime about each object whose effective state flips. Links are
 * raw pointers held on both sides, so a change to m_parent must be matched in the parent's
 * m_children.
 */
#include "engine/runtime/scene_object.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/runtime.h"

namespace engine {

SceneObject::SceneObject(std::string name, int scene) : m_name(std::move(name)), m_scene(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  RefreshActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && m_activeSelf;
  // An unchanged result ends the walk, since the descendants depend on this object only through
  // this flag. For example, switching on an object under an inactive parent gives false again, and
  // no hook runs.
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  // The flag is stored before the runtime is told, so handlers see the new state. An object being
  // destroyed is not reported, but its children are still refreshed.
  if (Runtime::Exists() && !m_destroying) Runtime::Current().OnActiveChanged(*this, now);
  // Copy: an OnEnable/OnDisable handler may reparent children.
  const std::vector<SceneObject*> children = m_children;
  for (SceneObject* child : children)
    if (child->m_parent == this) child->RefreshActiveInHierarchy(m_activeInHierarchy);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  assert(parent != this && (!parent || !parent->IsChildOf(this)) && "parenting would make a cycle");
  if (parent == m_parent) return;
  Vec3 worldPos{}, worldScale{};
  Quat worldRot{};
  if (keepWorldPosition) {
    worldPos = m_transform.Position();
    worldRot = m_transform.Rotation();
    worldScale = m_transform.LossyScale();
  }
  // The world pose is read above, while the old parent is still linked; after the switch the same
  // local values would give a different pose.
  m_transform.NoteChange();  // counted under the old parent
  if (m_parent) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  m_parent = parent;
  m_transform.NoteChange();  // and under the new one
  if (parent) {
    parent->m_children.push_back(this);
    if (m_scene != parent->m_scene) {
      // The vector grows while it is walked by index, which visits the whole subtree level by
      // level. An object detached to no parent keeps its scene number.
      std::vector<SceneObject*> subtree{this};
      for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->m_scene = parent->m_scene;
        for (SceneObject* c : subtree[i]->m_children) subtree.push_back(c);
      }
    }
  }
  if (keepWorldPosition) {
    m_transform.SetPosition(worldPos);
    m_transform.SetRotation(worldRot);
    // Local scale is the world scale divided by the new parent's: world 2 under a parent of scale
    // 4 becomes 0.5.
    const Vec3 parentScale = parent ? parent->m_transform.LossyScale() : Vec3(1.0f);
    m_transform.SetLocalScale(worldScale / parentScale);
  }
  RefreshActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
}

size_t SceneObject::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& s = m_parent->m_children;
  return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  s.erase(std::find(s.begin(), s.end(), this));
  // The index is clamped after the erase, so it counts positions without this object. With three
  // children, SetAsLastSibling passes 3, which is clamped to 2, the end.
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(m_parent ? m_parent->m_children.size() : 0); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* node = this;
  while (!path.empty() && node) {
    // Without a slash, find gives npos and substr takes the whole rest. "Form/Play" looks for
    // "Form", then for "Play" among its children. An empty path returns this object itself.
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : node->m_children)
      if (child->m_name == part && !child->m_destroying) {
        next = child;
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(node);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = m_parent; o; o = o->m_parent)
    if (o == ancestor) return true;
  return false;
}

Component* SceneObject::AddComponent(const TypeInfo& type) { return Runtime::Current().AddComponent(*this, type); }

}  // namespace engine
