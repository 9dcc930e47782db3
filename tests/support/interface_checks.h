#pragma once
// Checks on what an interface draws, for pictures of whole screens: each
// returns one line per fault, empty when the frame is sound.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/draw_list.h"

namespace testsupport {

// Quads and glyphs reaching past the screen's edges. A quad is its visible
// rectangle; a text is every glyph quad the renderer lays out for it with
// `font`, line by line at its alignment, so a label whose words run past
// the edge is caught even when its rectangle fits.
std::vector<std::string> DrawnOutsideScreen(const engine::ui::DrawList& list, const engine::Font& font);

// Code points of the drawn texts that `font` has no glyph for (they show as
// the font's empty box). Line breaks are not drawn and not asked for.
std::vector<std::string> MissingGlyphs(const engine::ui::DrawList& list, const engine::Font& font);

// Sliced and tiled images whose corners, at a canvas scale of 1, are not
// their sprite's corner pixels one for one (a stretched or shrunk corner
// moves its rounded edge by many pixels). Each such image of the list is
// drawn alone with `renderer` (the size of the list's screen), untinted over
// opaque black, at whole pixels; every pixel of its four corners must then
// be the sprite's own pixel composited over black, up to the 8-bit blend's
// rounding of one level. Images with a fill (their pieces are cut) and
// images smaller than their borders (which shrink them by design) are
// passed over; at another scale there is nothing to compare.
std::vector<std::string> StretchedCorners(const engine::ui::DrawList& list, engine::Renderer& renderer);

}  // namespace testsupport
