/*
 * Lists the sprite renderer's editable fields, the inherited material first, and registers the
 * type for lookup by name.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  DescribeRenderer(t);
  t.Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size)
      .Field("lift", &SpriteRenderer::lift)
      .Field("sprite", &SpriteRenderer::sprite);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

}  // namespace engine
