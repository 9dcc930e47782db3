#pragma once
// A picture drawn in the element's rectangle, tinted by its colour.
// imageType says how the picture fills the rectangle:
//   Simple  scaled whole into it (fitted to the picture's aspect with
//           preserveAspect);
//   Sliced  cut at the sprite's borders, read from the sidecar beside its
//           picture (UI/Art/card.png: UI/Art/card.slice.json holding
//           {"left": 32, "right": 32, "top": 32, "bottom": 32} in source
//           pixels; the rules in engine/image/sprite.h): the corners
//           at their size, one sprite pixel to one canvas unit, the edges
//           stretched along their length, the middle both ways; a rectangle
//           narrower or lower than its two borders shrinks them in proportion;
//   Tiled   as Sliced, with the middle repeated at its own size.
// A sprite without borders is drawn Simple whatever the type.
// A filled image shows only fillAmount (0..1) of itself: from the left, from
// the bottom, or clockwise from the top for Radial. A sliced or tiled image
// is filled by cutting its pieces at the filled part (a bar keeps its round
// left end and is cut square at the right).
#include <string>

#include "engine/runtime/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class ImageType { Simple, Sliced, Tiled };

class Image : public Graphic {
 public:
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  bool preserveAspect = false;  // Simple images only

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
std::string_view ImageTypeName(ImageType type);

}  // namespace engine::ui
