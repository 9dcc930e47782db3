/*
 * Holds the one text measure in use in a single slot, filled on first use with an estimate that
 * wraps with the shared routine and a fixed advance per kind of character.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The estimate's advance: CJK full-width, everything else half-width.
float EstimatedAdvance(char32_t c, float fontSize) { return IsCjk(c) ? fontSize : fontSize * 0.5f; }

class EstimatedLayout final : public TextLayout {
 public:
  Vec2 Measure(std::string_view text, float fontSize, float maxWidth) const override {
    const std::vector<TextLine> lines = EstimateLines(text, fontSize, maxWidth);
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    // Two lines at size 10 are 24 high; an empty text still counts as one line.
    return {widest, static_cast<float>(lines.size()) * fontSize * 1.2f};
  }
};

std::unique_ptr<TextLayout>& TextLayoutSlot() {
  static std::unique_ptr<TextLayout> layout = std::make_unique<EstimatedLayout>();
  return layout;
}

}  // namespace

const TextLayout& TextLayout::Current() { return *TextLayoutSlot(); }

// The earlier layout is destroyed here, so a reference got from Current must not be kept across
// this call.
void TextLayout::Install(std::unique_ptr<TextLayout> layout) {
  TextLayoutSlot() = layout ? std::move(layout) : std::make_unique<EstimatedLayout>();
}

std::vector<TextLine> EstimateLines(std::string_view text, float fontSize, float maxWidth) {
  return WrapText(text, maxWidth, [fontSize](char32_t c) { return EstimatedAdvance(c, fontSize); });
}

}  // namespace engine::ui
