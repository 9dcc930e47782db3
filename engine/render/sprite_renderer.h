#pragma once
// A flat picture in the scene (the ball's splat): a quad of `size` world
// units in its object's XY plane, tinted by `color`, alpha-blended. With no
// sprite it is a soft-edged disc, which is what a splat needs.
#include "engine/image/sprite.h"
#include "engine/render/renderer_component.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
 public:
  Color color;
  Vec2 size{1.0f, 1.0f};
  SpriteRef sprite;

  static void Describe(TypeBuilder<SpriteRenderer>& t);

 protected:
  ShaderKind DefaultShader() const override { return ShaderKind::Sprite; }
};

}  // namespace engine
