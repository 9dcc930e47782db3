#pragma once
// Puts the Chinese or the English version of a label's text on it.
//
// The label widget is not part of the engine yet; until it is, the text the
// switcher chose is kept in Text() for the label to show.
#include <array>
#include <string>

#include "localisation/language.h"
#include "runtime/engine.h"

class LanguageTextComponent : public engine::Component {
 public:
  std::string ChineseText;
  std::string EnglishText;
  // Chinese texts that older scenes wrote in a short form, and what they
  // mean; applied in this order when the switcher becomes active.
  std::array<std::string, 6> TextArr{"对", "不", "加载", "戏", "附件", "范围"};
  std::array<std::string, 6> TextArr2{"确定", "取消", "加载中", "开始", "配件", "开始射击"};

  void ChangLanguage(Language language);
  const std::string& Text() const { return m_text; }

  static void Describe(engine::TypeBuilder<LanguageTextComponent>& t);

 protected:
  void OnEnable() override;

 private:
  std::string m_text;
};

// The text with each backslash-n pair and then each "*" made a line break.
std::string WithLineBreaks(std::string text);
