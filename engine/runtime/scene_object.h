#pragma once
// A named node of the scene tree: tag, activity, parent and ordered children,
// a transform and components. Owned by the runtime; hold a Ref<SceneObject>,
// not a pointer, past the current frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/object.h"
#include "engine/runtime/transform.h"

namespace engine {

class TypeInfo;

class SceneObject : public Object {
 public:
  SceneObject(std::string name, int scene);
  ~SceneObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }

  // Hierarchy. keepWorldPosition keeps the world position, rotation and scale.
  SceneObject* Parent() const { return m_parent; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  const std::vector<SceneObject*>& Children() const { return m_children; }
  size_t ChildCount() const { return m_children.size(); }
  SceneObject* Child(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Descendant by a path of names, "Form/Buttons/Play"; null when absent.
  SceneObject* Find(std::string_view path) const;
  bool IsChildOf(const SceneObject* ancestor) const;

  // The scene it belongs to (build index), or kPersistentScene for survivors.
  int Scene() const { return m_scene; }
  static constexpr int kPersistentScene = -1;
  bool Destroying() const { return m_destroying; }

  // Components.
  template <typename T>
  T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // Room for the components about to be added (a template knows how many).
  void ReserveComponents(size_t count) { m_components.reserve(count); }

 private:
  friend class Runtime;
  void RefreshActiveInHierarchy(bool parentActive);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string m_name;
  std::string m_tag = "Untagged";
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroying = false;
  int m_scene;
  SceneObject* m_parent = nullptr;
  std::vector<SceneObject*> m_children;
  Transform m_transform{*this};
  std::vector<std::unique_ptr<Component>> m_components;
  size_t m_runtimeIndex = 0;
};

// The component as a T, or null. A type that no class may derive from is
// matched by its exact type, a compare instead of dynamic_cast's walk of the
// class tree: each piece of a tower looks up its renderer and collider.
template <typename T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  else return dynamic_cast<T*>(component);
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& c : m_components)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->m_destroying) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_components)
    if (auto* t = ComponentAs<T>(c.get()); t && !c->m_destroying) out.push_back(t);
  return out;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  for (const auto& c : m_components) {
    if (auto* t = ComponentAs<T>(c.get()); t && !c->m_destroying) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const SceneObject* child : m_children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->m_parent)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return m_owner->GetComponent<T>();
}

}  // namespace engine
