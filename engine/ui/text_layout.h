#pragma once
// How big a text is when drawn. The font system installs the real measure;
// until then an estimate stands in (each code point half the font size
// wide, lines 1.2 font sizes apart), good enough for layout tests.
#include <memory>
#include <string_view>

#include "engine/runtime/math.h"

namespace engine::ui {

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // Size in canvas units of `text` (UTF-8, '\n' breaks lines) at `fontSize`.
  virtual Vec2 Measure(std::string_view text, float fontSize) const = 0;

  static const TextLayout& Current();
  // Null puts the estimate back.
  static void Install(std::unique_ptr<TextLayout> layout);
};

// Code points in a UTF-8 text (continuation bytes are not counted).
size_t CountCodePoints(std::string_view utf8);

}  // namespace engine::ui
