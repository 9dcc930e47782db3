#pragma once
// The interface's text measure backed by a real font, so labels are laid
// out at the size they are drawn. Install once at start-up:
//   engine::ui::TextLayout::Install(std::make_unique<engine::FontTextLayout>(engine::Font::Default()));
#include <memory>

#include "engine/text/font.h"
#include "engine/ui/text_layout.h"

namespace engine {

class FontTextLayout final : public ui::TextLayout {
 public:
  // A null font (missing file, already logged) measures every text as empty.
  explicit FontTextLayout(std::shared_ptr<const Font> font) : m_font(std::move(font)) {}
  Vec2 Measure(std::string_view text, float fontSize, float maxWidth) const override {
    return m_font ? m_font->Measure(text, fontSize, maxWidth) : Vec2(0.0f);
  }

 private:
  std::shared_ptr<const Font> m_font;
};

}  // namespace engine
