#pragma once
// Puts the Chinese or the English version of a label's text on it.
#include <array>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/localisation/language.h"

class LanguageTextComponent : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> mText;  // the label; the one on this object when not set
  std::string ChineseText;
  std::string EnglishText;
  // Chinese texts that older scenes wrote in a short form, and what they
  // mean; applied in this order when the switcher becomes active.
  std::array<std::string, 6> TextArr{"对", "不", "加载", "戏", "附件", "范围"};
  std::array<std::string, 6> TextArr2{"确定", "取消", "加载中", "开始", "配件", "开始射击"};

  void ChangLanguage(Language language);

  static void Describe(engine::TypeBuilder<LanguageTextComponent>& t);

 protected:
  void OnEnable() override;
};

// The text with each backslash-n pair and then each "*" made a line break.
std::string WithLineBreaks(std::string text);
