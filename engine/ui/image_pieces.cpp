#include "engine/ui/image_pieces.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine::ui {
namespace {

// One piece's extent along one axis: canvas units lo..hi, and the picture
// coordinate at each end, counted in the canvas's direction (up for y).
// Empty when hi <= lo.
struct Span {
  float lo = 0.0f, hi = 0.0f;
  float tLo = 0.0f, tHi = 1.0f;
  bool Empty() const { return hi <= lo; }
};

// The part of `s` inside [lo, hi], its picture coordinates moved with it.
Span Clipped(const Span& s, float lo, float hi) {
  if (s.Empty() || (s.lo >= lo && s.hi <= hi)) return s;
  const float from = std::max(s.lo, lo), to = std::min(s.hi, hi);
  if (to <= from) return {};
  const float perUnit = (s.tHi - s.tLo) / (s.hi - s.lo);
  return {from, to, s.tLo + (from - s.lo) * perUnit, s.tLo + (to - s.lo) * perUnit};
}

// Low border, middle, high border of one axis [lo, hi] of a picture
// `pixels` long with fixed borders `low` and `high` at its two ends;
// borders that do not fit shrink in proportion.
std::array<Span, 3> SlicedSpans(float lo, float hi, float pixels, float low, float high) {
  const float length = hi - lo;
  const float shrink = low + high > length ? length / (low + high) : 1.0f;
  const float a = lo + low * shrink, b = hi - high * shrink;
  const float tA = low / pixels, tB = 1.0f - high / pixels;
  return {Span{lo, a, 0.0f, tA}, Span{a, b, tA, tB}, Span{b, hi, tB, 1.0f}};
}

struct Tiles {
  std::array<Span, kMaxTilesPerAxis> spans;
  int count = 0;
};

// The middle repeated at its size in the picture, `step` canvas units,
// starting whole at one end (the left for x, the top for y) and cut at the other.
Tiles TileSpans(const Span& middle, float step, bool fromHigh) {
  Tiles out;
  const float length = middle.hi - middle.lo;
  if (step <= 0.0f || length <= step) {
    out.spans[0] = middle;
    out.count = 1;
    return out;
  }
  step = std::max(step, length / static_cast<float>(kMaxTilesPerAxis));
  out.count = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil(length / step)));
  for (int i = 0; i < out.count; ++i) {
    const float near = static_cast<float>(i) * step;
    const float size = std::min(step, length - near);
    const float share = (middle.tHi - middle.tLo) * size / step;
    out.spans[static_cast<size_t>(i)] =
        fromHigh ? Span{middle.hi - near - size, middle.hi - near, middle.tHi - share, middle.tHi}
                 : Span{middle.lo + near, middle.lo + near + size, middle.tLo, middle.tLo + share};
  }
  return out;
}

void Emit(const Span& x, const Span& y, std::vector<ImagePiece>& out) {
  if (x.Empty() || y.Empty()) return;
  out.push_back({{{x.lo, y.lo}, {x.hi, y.hi}}, {x.tLo, 1.0f - y.tHi}, {x.tHi, 1.0f - y.tLo}});
}

}  // namespace

void AppendImagePieces(const DrawQuad& quad, Vec2 pictureSize, const SliceBorders& borders,
                       std::vector<ImagePiece>& out) {
  assert(borders.left + borders.right <= pictureSize.x && borders.top + borders.bottom <= pictureSize.y &&
         "slice borders wider than their picture: LoadSprite should have refused them");
  const bool sliced = quad.imageType != ImageType::Simple && borders.Any() && pictureSize.x > 0.0f;
  const SliceBorders b = sliced ? borders : SliceBorders{};
  const Rect& r = quad.rect;
  const Rect& v = quad.visibleRect;
  const Vec2 size = sliced ? pictureSize : Vec2(1.0f);  // with no borders the size does not matter
  const auto xs = SlicedSpans(r.min.x, r.max.x, size.x, static_cast<float>(b.left), static_cast<float>(b.right));
  const auto ys = SlicedSpans(r.min.y, r.max.y, size.y, static_cast<float>(b.bottom), static_cast<float>(b.top));
  const bool tiled = sliced && quad.imageType == ImageType::Tiled;
  for (size_t j = 0; j < 3; ++j) {
    const Span y = Clipped(ys[j], v.min.y, v.max.y);
    for (size_t i = 0; i < 3; ++i) {
      const Span x = Clipped(xs[i], v.min.x, v.max.x);
      if (!tiled || i != 1 || j != 1) {
        Emit(x, y, out);
        continue;
      }
      if (x.Empty() || y.Empty()) continue;
      const Tiles across = TileSpans(xs[1], size.x - static_cast<float>(b.left + b.right), false);
      const Tiles down = TileSpans(ys[1], size.y - static_cast<float>(b.top + b.bottom), true);
      for (int tj = 0; tj < down.count; ++tj)
        for (int ti = 0; ti < across.count; ++ti)
          Emit(Clipped(across.spans[static_cast<size_t>(ti)], v.min.x, v.max.x),
               Clipped(down.spans[static_cast<size_t>(tj)], v.min.y, v.max.y), out);
    }
  }
}

}  // namespace engine::ui
