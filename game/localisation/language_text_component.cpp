/*
 * Writes the text for the current language to a label, with line-break marks turned into real
 * breaks. OnEnable first expands the short Chinese forms and then applies the manager's language,
 * so a label that is activated between scene loads is right too.
 */
#include "game/localisation/language_text_component.h"

#include "game/localisation/language_manager.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is never scanned again. An empty
  // from would match forever and the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string WithLineBreaks(std::string text) {
  // This literal is two characters, a backslash and an n. With the next step, a\nb*c becomes three
  // lines.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "*", "\n");
  return text;
}

void LanguageTextComponent::Describe(engine::TypeBuilder<LanguageTextComponent>& t) {
  t.Field("mText", &LanguageTextComponent::mText)
      .Field("ChineseText", &LanguageTextComponent::ChineseText)
      .Field("EnglishText", &LanguageTextComponent::EnglishText);
}
ENGINE_REGISTER_COMPONENT(LanguageTextComponent)

void LanguageTextComponent::OnEnable() {
  // The scan goes on with the replaced text, so a replacement that is itself
  // a later entry is replaced again.
  for (size_t i = 0; i < TextArr.size(); ++i)
    if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
  ChangLanguage(LanguageManager::mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
  // Looked up on first need and then kept; a label that was set beforehand takes precedence.
  if (!mText) mText = GetComponent<engine::ui::Text>();
  if (!mText) {
    engine::LogWarning("language", "'" + Owner().Name() + "' has no text label to switch");
    return;
  }
  mText->text = WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}
