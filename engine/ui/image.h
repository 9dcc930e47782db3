#pragma once
// A picture drawn in the element's rectangle, tinted by its colour. A
// filled image shows only fillAmount (0..1) of itself: from the left, from
// the bottom, or clockwise from the top for Radial.
#include <string>

#include "engine/runtime/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  bool preserveAspect = false;

  // The sprite at a resource path ("UI/coin"); empty for a plain coloured quad.
  void SetSprite(std::string path);
  const std::string& Sprite() const { return m_sprite; }
  // A raw picture (Pictures::AddRgba); replaces the sprite.
  void SetPicture(PictureId picture);
  PictureId Picture() const { return m_picture; }
  void SetFillAmount(float amount);
  // Sizes the rectangle to the picture's pixels; logged and kept when the size is not known.
  void SetNativeSize();

  static void Describe(TypeBuilder<Image>& t);

 protected:
  void OnCreate() override;

 private:
  std::string m_sprite;
  PictureId m_picture = 0;
};

std::string_view FillMethodName(FillMethod method);

}  // namespace engine::ui
