// How sliced and tiled images are cut: where each piece lies in the
// element's rectangle and which part of the picture it shows, for
// rectangles larger than, exactly as large as, and smaller than the borders.
#include "engine/ui/image_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SliceBorders;
using engine::Vec2;
using engine::ui::DrawQuad;
using engine::ui::FillMethod;
using engine::ui::ImagePiece;
using engine::ui::ImageType;
using engine::ui::Rect;

// The test sprite's shape (tests/assets/Test/UI/SliceCorners.png): every border different.
const Vec2 kPicture{16.0f, 12.0f};
const SliceBorders kBorders{5, 3, 4, 2};  // left, right, top, bottom
const Vec2 kAt{100.0f, 200.0f};           // the rectangle's lower left

// One piece's extent on one axis, from the rectangle's low side: canvas
// units, and the picture coordinates at the two ends (u left to right; v
// from the top row, so a y span lists the v at its top first).
struct Span {
  float lo, hi, t0, t1;
};

DrawQuad Quad(Vec2 size, ImageType type = ImageType::Sliced) {
  DrawQuad q;
  q.rect = q.visibleRect = {kAt, kAt + size};
  q.imageType = type;
  return q;
}

std::vector<ImagePiece> Pieces(const DrawQuad& q, const SliceBorders& borders = kBorders, Vec2 picture = kPicture) {
  std::vector<ImagePiece> out;
  engine::ui::AppendImagePieces(q, picture, borders, out);
  return out;
}

std::string Describe(const ImagePiece& p) {
  return "rect (" + std::to_string(p.rect.min.x) + ", " + std::to_string(p.rect.min.y) + ")-(" +
         std::to_string(p.rect.max.x) + ", " + std::to_string(p.rect.max.y) + ") uv (" + std::to_string(p.uvMin.x) +
         ", " + std::to_string(p.uvMin.y) + ")-(" + std::to_string(p.uvMax.x) + ", " + std::to_string(p.uvMax.y) + ")";
}

bool Near(const ImagePiece& a, const ImagePiece& b) {
  const auto near = [](Vec2 x, Vec2 y) { return std::abs(x.x - y.x) < 1e-4f && std::abs(x.y - y.y) < 1e-4f; };
  return near(a.rect.min, b.rect.min) && near(a.rect.max, b.rect.max) && near(a.uvMin, b.uvMin) &&
         near(a.uvMax, b.uvMax);
}

// Every piece of the grid the spans make, in any order, and nothing else.
void ExpectGrid(const std::vector<ImagePiece>& actual, const std::vector<Span>& xs, const std::vector<Span>& ys) {
  ASSERT_EQ(actual.size(), xs.size() * ys.size());
  for (const Span& y : ys) {
    for (const Span& x : xs) {
      const ImagePiece want{{kAt + Vec2(x.lo, y.lo), kAt + Vec2(x.hi, y.hi)}, {x.t0, y.t0}, {x.t1, y.t1}};
      bool found = false;
      for (const ImagePiece& p : actual) found = found || Near(p, want);
      EXPECT_TRUE(found) << "missing " << Describe(want);
    }
  }
}

struct SizeCase {
  const char* why;
  Vec2 size;
  std::vector<Span> xs;  // left to right
  std::vector<Span> ys;  // bottom to top
};

TEST(ImagePieces, SlicedCornersKeepTheirSizeAndShrinkOnlyWhenTheRectangleIsSmaller) {
  const float u1 = 5.0f / 16.0f, u2 = 13.0f / 16.0f;  // the left and right borders' inner edges
  const float vTop = 4.0f / 12.0f, vBottom = 10.0f / 12.0f;
  const std::vector<SizeCase> cases = {
      {"larger: nine pieces, corners at their pixel size",
       {40, 30},
       {{0, 5, 0, u1}, {5, 37, u1, u2}, {37, 40, u2, 1}},
       {{0, 2, vBottom, 1}, {2, 26, vTop, vBottom}, {26, 30, 0, vTop}}},
      {"exactly the borders: four corners, no edges or middle",
       {8, 6},
       {{0, 5, 0, u1}, {5, 8, u2, 1}},
       {{0, 2, vBottom, 1}, {2, 6, 0, vTop}}},
      {"smaller: the corners shrink in proportion (half across, half down)",
       {4, 3},
       {{0, 2.5f, 0, u1}, {2.5f, 4, u2, 1}},
       {{0, 1, vBottom, 1}, {1, 3, 0, vTop}}},
      {"narrower only: the borders across shrink, the middle row still stretches",
       {4, 30},
       {{0, 2.5f, 0, u1}, {2.5f, 4, u2, 1}},
       {{0, 2, vBottom, 1}, {2, 26, vTop, vBottom}, {26, 30, 0, vTop}}},
      {"lower only: a bar thinner than its picture keeps its length's borders",
       {300, 3},
       {{0, 5, 0, u1}, {5, 297, u1, u2}, {297, 300, u2, 1}},
       {{0, 1, vBottom, 1}, {1, 3, 0, vTop}}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectGrid(Pieces(Quad(c.size)), c.xs, c.ys);
  }
}

TEST(ImagePieces, SimpleOrBorderlessImagesAreOneWholeQuad) {
  const std::vector<Span> whole = {{0, 40, 0, 1}};
  ExpectGrid(Pieces(Quad({40, 30}, ImageType::Simple)), whole, {{0, 30, 0, 1}});
  ExpectGrid(Pieces(Quad({40, 30}, ImageType::Sliced), SliceBorders{}), whole, {{0, 30, 0, 1}});
  ExpectGrid(Pieces(Quad({40, 30}, ImageType::Tiled), SliceBorders{}), whole, {{0, 30, 0, 1}});
  SCOPED_TRACE("a plain coloured quad has no picture to cut");
  ExpectGrid(Pieces(Quad({40, 30}, ImageType::Sliced), SliceBorders{}, Vec2(0.0f)), whole, {{0, 30, 0, 1}});
}

TEST(ImagePieces, TiledMiddleRepeatsAtItsSizeWithTheLastTilesCut) {
  // Middle of the picture: 8 x 6 pixels (u 5/16..13/16, v 4/12..10/12).
  // A 30 x 27 rectangle leaves a 22 x 21 middle: tiles 8, 8, 6 across from
  // the left, 6, 6, 6, 3 down from the top.
  const float u1 = 5.0f / 16.0f, u2 = 13.0f / 16.0f;
  const float vTop = 4.0f / 12.0f, vBottom = 10.0f / 12.0f;
  const std::vector<ImagePiece> pieces = Pieces(Quad({30, 27}, ImageType::Tiled));
  EXPECT_EQ(pieces.size(), 4u + 4u + 3u * 4u) << "corners, edges stretched as when sliced, and 3 x 4 tiles";
  std::vector<ImagePiece> middle;
  for (const ImagePiece& p : pieces)
    if (p.rect.min.x >= kAt.x + 5 && p.rect.max.x <= kAt.x + 27 && p.rect.min.y >= kAt.y + 2 &&
        p.rect.max.y <= kAt.y + 23)
      middle.push_back(p);
  ExpectGrid(
      middle, {{5, 13, u1, u2}, {13, 21, u1, u2}, {21, 27, u1, u1 + 6.0f / 16.0f}},
      {{2, 5, vTop, vTop + 3.0f / 12.0f}, {5, 11, vTop, vBottom}, {11, 17, vTop, vBottom}, {17, 23, vTop, vBottom}});
}

TEST(ImagePieces, ATiledMiddleOfOnePixelIsCappedInTiles) {
  const SliceBorders thinMiddle{7, 8, 4, 2};  // one pixel across
  std::vector<ImagePiece> pieces = Pieces(Quad({1015, 30}, ImageType::Tiled), thinMiddle);
  float covered = 0.0f;
  size_t tiles = 0;
  for (const ImagePiece& p : pieces) {
    if (p.rect.min.x < kAt.x + 7 || p.rect.max.x > kAt.x + 1007 || p.rect.min.y < kAt.y + 2 ||
        p.rect.max.y > kAt.y + 26)
      continue;
    ++tiles;
    covered += p.rect.Size().x;
  }
  EXPECT_EQ(tiles, static_cast<size_t>(engine::ui::kMaxTilesPerAxis) * 4u) << "64 across, 4 down";
  EXPECT_NEAR(covered, 1000.0f * 4.0f, 0.1f) << "the grown tiles still cover the middle";
}

TEST(ImagePieces, AFillCutsTheSlicedPiecesAtTheVisiblePart) {
  const float u1 = 5.0f / 16.0f, u2 = 13.0f / 16.0f;
  const float vTop = 4.0f / 12.0f, vBottom = 10.0f / 12.0f;
  const std::vector<Span> rows = {{0, 2, vBottom, 1}, {2, 26, vTop, vBottom}, {26, 30, 0, vTop}};
  DrawQuad bar = Quad({40, 30});
  bar.fillMethod = FillMethod::Horizontal;
  bar.visibleRect.max.x = kAt.x + 20;  // half full
  {
    SCOPED_TRACE("the round left end whole, the middle cut square, no right end");
    ExpectGrid(Pieces(bar), {{0, 5, 0, u1}, {5, 20, u1, u1 + (u2 - u1) * 15.0f / 32.0f}}, rows);
  }
  bar.visibleRect.max.x = kAt.x + 38;  // into the right border
  ExpectGrid(Pieces(bar), {{0, 5, 0, u1}, {5, 37, u1, u2}, {37, 38, u2, u2 + 1.0f / 16.0f}}, rows);
  bar.visibleRect.max.x = kAt.x;
  EXPECT_TRUE(Pieces(bar).empty()) << "an empty fill draws nothing";
}

}  // namespace
