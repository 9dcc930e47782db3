/*
 * Describes a text label's fields, measures it and names its alignments; the measuring itself is
 * left to the installed layout.
 */
#include "engine/ui/text.h"

#include <array>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_codecs.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Text)

void Text::Describe(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
  DescribeGraphic(t);
}

Vec2 Text::PreferredSize() const {
  RectTransform* rect = GetComponent<RectTransform>();
  // Asking for the width runs the layout of the element and its ancestors, which writes their
  // local positions.
  return TextLayout::Current().Measure(text, fontSize, rect ? rect->Size().x : kNoWrap);
}

std::string_view TextAlignName(TextAlign align) {
  static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
  // The names must follow the enum's order: MiddleRight is 5.
  return kNames[static_cast<size_t>(align)];
}

}  // namespace engine::ui
