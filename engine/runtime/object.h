#pragma once
// Identity and lifetime of engine objects (scene objects and components).
//
// Every object takes a slot in one process-wide table. A handle holds the
// slot index and the generation it saw; the generation moves on when the
// object is freed, so a handle to a destroyed object resolves to null
// instead of dangling.
#include <cassert>
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is never a live slot: a zero id is null
  uint32_t generation = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

class ObjectTable {
 public:
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);
  static Object* Resolve(ObjectId id);
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
};

class Object {
 public:
  Object() : m_id(ObjectTable::Add(this)) {}
  virtual ~Object() { ObjectTable::Remove(m_id); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return m_id; }

 private:
  ObjectId m_id;
};

// A reference to an engine object that tests false once the object is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_ptr(object), m_id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return ObjectTable::IsAlive(m_id) ? m_ptr : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref used after its object was destroyed; test the Ref first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  ObjectId Id() const { return m_id; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* m_ptr = nullptr;
  ObjectId m_id;
};

}  // namespace engine
