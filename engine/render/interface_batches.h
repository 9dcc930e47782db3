#pragma once
// The interface's draw list as blended triangles in screen pixels (y up):
// image quads with their colour and picture, and text as glyph quads from
// the font atlas. Drawn on top of the scene without depth.
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/ui/draw_list.h"

namespace engine {

struct InterfaceBatches {
  std::vector<BlendBatch> batches;
};

// `font` null: texts are left out (the missing font was logged when loading).
InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list, const Font* font);
// With the default font.
InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list);

}  // namespace engine
