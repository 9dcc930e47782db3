/*
 * Hands out ids for live objects and resolves them back to pointers through one process-wide slot
 * table. Add reuses a freed slot or appends one, Remove empties it and advances its generation,
 * and Resolve accepts an id only if both index and generation fit.
 */
#include "engine/runtime/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<uint32_t> freeList;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

ObjectId ObjectTable::Add(Object* object) {
  Table& t = TheTable();
  uint32_t index;
  if (!t.freeList.empty()) {
    // The slot's generation was already advanced by Remove, so it is used as it stands.
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = object;
  return {index, t.slots[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  Table& t = TheTable();
  assert(Resolve(id) && "object removed twice from the object table");
  Slot& slot = t.slots[id.index];
  slot.object = nullptr;
  // Without this, an old id would resolve to the slot's next object: after {5, 1} is removed, slot
  // 5 is handed out as {5, 2}.
  ++slot.generation;
  t.freeList.push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
  const Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
