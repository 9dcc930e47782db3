#pragma once
// How big a text is when drawn. The font system installs the real measure;
// until then an estimate stands in (a CJK character one font size wide,
// any other character half of it, lines 1.2 font sizes apart), good enough
// for layout tests. Both wrap with WrapText, as the renderer does.
#include <memory>
#include <string_view>

#include "engine/runtime/math.h"
#include "engine/ui/text_wrap.h"

namespace engine::ui {

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // Size in canvas units of `text` (UTF-8) at `fontSize`, wrapped to
  // `maxWidth` canvas units (kNoWrap: it breaks only at '\n'). The width
  // is that of the widest line, which can pass `maxWidth` when a single
  // word is wider.
  virtual Vec2 Measure(std::string_view text, float fontSize, float maxWidth) const = 0;

  static const TextLayout& Current();
  // Null puts the estimate back.
  static void Install(std::unique_ptr<TextLayout> layout);
};

// The estimate's lines, for tests that check where a text breaks.
std::vector<TextLine> EstimateLines(std::string_view text, float fontSize, float maxWidth);

}  // namespace engine::ui
