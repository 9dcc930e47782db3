#pragma once
// A flat picture in the scene (the ball's splat): a quad of `size` world
// units in its object's XY plane, tinted by `color`, alpha-blended. With no
// sprite it is a soft-edged disc, which is what a splat needs. `lift` draws
// the quad that far in front of its object's plane (towards local -Z, the
// side it faces), in the object's units: a mark placed at a surface's height
// by rule can still show on top of it.
#include "engine/image/sprite.h"
#include "engine/render/renderer_component.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
 public:
  Color color;
  Vec2 size{1.0f, 1.0f};
  float lift = 0.0f;
  SpriteRef sprite;

  static void Describe(TypeBuilder<SpriteRenderer>& t);

 protected:
  ShaderKind DefaultShader() const override { return ShaderKind::Sprite; }
};

}  // namespace engine
