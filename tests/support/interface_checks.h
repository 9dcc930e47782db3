#pragma once
// Checks on what an interface draws, for pictures of whole screens: each
// returns one line per fault, empty when the frame is sound.
#include <string>
#include <vector>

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

}  // namespace testsupport
