#pragma once
// The pieces an interface image is drawn as: one for a Simple image (or a
// picture without slice borders), up to nine for a Sliced one (four
// corners, four edges, the middle), and a Tiled middle as whole tiles plus
// cut last ones; every piece cut at the part a fill leaves visible.
// Rectangles are in canvas units, one sprite pixel to one unit: at a scale
// factor of 1, a corner placed at whole units covers whole screen pixels
// whose centres fall on the centres of its source pixels, so linear
// filtering returns them unchanged.
#include <vector>

#include "engine/image/slice_borders.h"
#include "engine/runtime/math.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// uvMin is the picture coordinate at the rectangle's upper left corner and
// uvMax at its lower right (u to the right, v = 0 at the picture's top row).
struct ImagePiece {
  Rect rect;
  Vec2 uvMin{0.0f};
  Vec2 uvMax{1.0f};
};

// A tiled middle has at most this many tiles across and down; past it the
// tiles grow to fit. A one-pixel middle over a whole screen would otherwise
// be millions of quads.
inline constexpr int kMaxTilesPerAxis = 64;

// Appends the pieces of `quad` to `out`, for a picture of `pictureSize`
// pixels cut at `borders` (which fit in it).
void AppendImagePieces(const DrawQuad& quad, Vec2 pictureSize, const SliceBorders& borders,
                       std::vector<ImagePiece>& out);

}  // namespace engine::ui
