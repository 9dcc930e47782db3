/*
 * Gives equal point lists one shared, read-only hull. A lookup hashes the list, then compares it
 * whole with the entries under that hash, and makes the points and their bounds only when no live
 * match is found. The cache holds weak references, so it keeps no hull alive by itself.
 */
#include "engine/physics/hull_points.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

struct Entry {
  std::vector<Vec3> source;
  std::weak_ptr<const HullPoints> shared;
};

// By a hash of the points' bits; equal hashes are told apart by the lists.
std::unordered_map<size_t, std::vector<Entry>>& SharedHulls() {
  static std::unordered_map<size_t, std::vector<Entry>> cache;
  return cache;
}

size_t HashOf(const std::vector<Vec3>& points) {
  size_t hash = 1469598103934665603ull;
  for (const Vec3& p : points)
    for (float f : {p.x, p.y, p.z}) {
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  return hash;
}

std::shared_ptr<const HullPoints> Make(const std::vector<Vec3>& source) {
  auto hull = std::make_shared<HullPoints>();
  hull->points.reserve(static_cast<int>(source.size()));
  for (const Vec3& p : source) {
    if (!std::isfinite(p.x + p.y + p.z)) {
      ++hull->dropped;
      continue;
    }
    const btVector3 point = ToBullet(p);
    // The first finite point seeds both bounds; starting from the zero defaults, points with x
    // from 5 to 7 would get low x 0.
    if (hull->points.size() == 0) hull->low = hull->high = point;
    hull->low.setMin(point);
    hull->high.setMax(point);
    hull->points.push_back(point);
  }
  return hull;
}

// Lists no collider holds any more leave the cache once it has grown.
void DropUnheld(std::unordered_map<size_t, std::vector<Entry>>& cache) {
  for (auto it = cache.begin(); it != cache.end();) {
    std::erase_if(it->second, [](const Entry& e) { return e.shared.expired(); });
    it = it->second.empty() ? cache.erase(it) : std::next(it);
  }
}

}  // namespace

std::shared_ptr<const HullPoints> SharedHullPoints(const std::vector<Vec3>& points) {
  auto& cache = SharedHulls();
  std::vector<Entry>& bucket = cache[HashOf(points)];
  for (Entry& entry : bucket) {
    if (entry.source != points) continue;
    if (auto held = entry.shared.lock()) return held;
    auto made = Make(points);
    // The entry outlived its hull; refilling it avoids a second entry for the same list.
    entry.shared = made;
    return made;
  }
  auto made = Make(points);
  bucket.push_back({points, made});
  // The local pointer still holds the new hull, so this sweep cannot drop its entry.
  if (cache.size() > 256) DropUnheld(cache);
  return made;
}

}  // namespace engine
