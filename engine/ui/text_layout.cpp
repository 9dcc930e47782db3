#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine::ui {
namespace {

class EstimatedLayout final : public TextLayout {
 public:
  Vec2 Measure(std::string_view text, float fontSize) const override {
    size_t lines = 1;
    size_t widest = 0;
    size_t start = 0;
    while (true) {
      const size_t end = text.find('\n', start);
      widest = std::max(widest, CountCodePoints(text.substr(start, end - start)));
      if (end == std::string_view::npos) break;
      ++lines;
      start = end + 1;
    }
    return {static_cast<float>(widest) * fontSize * 0.5f, static_cast<float>(lines) * fontSize * 1.2f};
  }
};

std::unique_ptr<TextLayout>& TextLayoutSlot() {
  static std::unique_ptr<TextLayout> layout = std::make_unique<EstimatedLayout>();
  return layout;
}

}  // namespace

const TextLayout& TextLayout::Current() { return *TextLayoutSlot(); }

void TextLayout::Install(std::unique_ptr<TextLayout> layout) {
  TextLayoutSlot() = layout ? std::move(layout) : std::make_unique<EstimatedLayout>();
}

size_t CountCodePoints(std::string_view utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace engine::ui
