#pragma once
// A UTF-8 text label drawn in the element's rectangle. Its lines wrap to
// the rectangle's width (engine/ui/text_wrap.h says where they break); no
// label of the shell needs to run on in one line past its rectangle, so
// there is no switch to turn wrapping off.
#include <string>

#include "engine/runtime/type_info.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 14.0f;
  TextAlign alignment = TextAlign::UpperLeft;

  // The size the text needs, from the installed TextLayout, with its lines
  // wrapped to the width of the element's rectangle as they are drawn.
  Vec2 PreferredSize() const;

  static void Describe(TypeBuilder<Text>& t);
};

std::string_view TextAlignName(TextAlign align);

}  // namespace engine::ui
