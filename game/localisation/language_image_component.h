#pragma once
// Puts the Chinese or the English picture on an image. Updated only by the
// language manager after a scene load: a switcher made later keeps its
// editor picture until the next load.
//
// The image widget is not part of the engine yet; until it is, the picture
// the switcher chose is kept in Sprite() for the image to show.
#include "engine/image/sprite.h"
#include "engine/runtime/engine.h"
#include "game/localisation/language.h"

class LanguageImageComponent : public engine::Component {
 public:
  engine::SpriteRef ChineseSprite;
  engine::SpriteRef EnglishSprite;

  void ChangLanguage(Language language);
  const engine::SpriteRef& Sprite() const { return m_sprite; }

  static void Describe(engine::TypeBuilder<LanguageImageComponent>& t);

 private:
  engine::SpriteRef m_sprite;
};
