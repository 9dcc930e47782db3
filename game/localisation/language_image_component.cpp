/*
 * Keeps the sprite that fits the language: the Chinese one for Chinese, the English one for any
 * other value, without checking that it is set.
 */
#include "game/localisation/language_image_component.h"

void LanguageImageComponent::Describe(engine::TypeBuilder<LanguageImageComponent>& t) {
  t.Field("ChineseSprite", &LanguageImageComponent::ChineseSprite)
      .Field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}
ENGINE_REGISTER_COMPONENT(LanguageImageComponent)

void LanguageImageComponent::ChangLanguage(Language language) {
  m_sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}
