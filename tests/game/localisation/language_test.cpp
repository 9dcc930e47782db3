// The run's language from the device locale, the one-manager rule, and the
// text and picture switchers.
#include <gtest/gtest.h>

#include "engine/image/sprite.h"
#include "engine/platform/host_scripted.h"
#include "engine/ui/text.h"
#include "game/localisation/device_language.h"
#include "game/localisation/language_image_component.h"
#include "game/localisation/language_manager.h"
#include "game/localisation/language_text_component.h"
#include "tests/support/runtime_fixture.h"

namespace {

// A locale string is turned into a Language, the first LanguageManager keeps the result in the
// static mLanguage, and the switcher components read it from there. Texts are applied when their
// object becomes active and again after a scene load, pictures only after a scene load. Because
// mLanguage outlives a test, the fixtures put it back to English before or after each one.
TEST(DeviceLanguage, ChineseInAnyScriptOrRegionAndNothingElse) {
  struct Case {
    const char* locale;
    Language expected;
  };
  // Only a whole language part counts, whatever follows it: "zh" may end there or go on with "_"
  // or "-", while "zha" merely begins with the same letters. Empty and unknown locales fall back
  // to English.
  const Case cases[] = {
      {"zh", Language::Chinese},
      {"zh_CN", Language::Chinese},
      {"zh_TW", Language::Chinese},
      {"zh_HK", Language::Chinese},  // traditional
      {"zh_CN.UTF-8", Language::Chinese},
      {"zh-Hant", Language::Chinese},  // desktop and BCP 47 forms
      {"zh_CN_#Hans", Language::Chinese},
      {"ZH_cn", Language::Chinese},  // phone form, any case
      {"ja_JP", Language::English},
      {"ko_KR", Language::English},
      {"en_US", Language::English},
      {"zha", Language::English},  // Zhuang, not Chinese
      {"", Language::English},
      {"C", Language::English},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.expected) << c.locale;
}

class LanguageManagerTest : public testsupport::RuntimeTest {
 protected:
  LanguageManagerTest() {
    LanguageManager::mLanguage = Language::English;
    // Empty scenes are enough, since the tests only need a scene load to happen.
    runtime.Scenes().Register("First", [] {});
    runtime.Scenes().Register("Second", [] {});
  }

  LanguageManager* MakeManager(const char* name = "language") {
    return engine::CreateObject(name)->AddComponent<LanguageManager>();
  }

  // Declared before the ScopedHost that refers to it: members are destroyed in reverse order, so
  // the host is still there when the scope ends.
  engine::ScriptedHost host;
  engine::ScopedHost installed{host};
};

TEST_F(LanguageManagerTest, TraditionalChineseDeviceGivesChineseAndALaterManagerRemovesItself) {
  host.deviceLanguage = "zh_TW";
  MakeManager("first");
  EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);

  // The device now reports another language, so a second manager that chose again would show up as
  // English.
  host.deviceLanguage = "en_US";
  MakeManager("second");
  Frames(1);
  EXPECT_EQ(runtime.Find("second"), nullptr) << "only the first manager lives";
  EXPECT_NE(runtime.Find("first"), nullptr);
  EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese) << "the language stays as first chosen";
}

TEST_F(LanguageManagerTest, ReappliesTheLanguageToEverySwitcherAfterASceneLoad) {
  host.deviceLanguage = "zh_CN";
  MakeManager();
  ASSERT_TRUE(runtime.Scenes().LoadScene("First"));
  Frames(1);

  engine::SceneObject* hidden = engine::CreateObject("hidden");
  auto* label = hidden->AddComponent<engine::ui::Text>();
  auto* text = hidden->AddComponent<LanguageTextComponent>();
  text->ChineseText = "中文";
  text->EnglishText = "English";
  // Switched off only after both components are added and filled, to check that the pass after a
  // load also finds inactive objects.
  hidden->SetActive(false);
  auto chinese = std::make_shared<engine::Sprite>();
  auto english = std::make_shared<engine::Sprite>();
  engine::SceneObject* picture = engine::CreateObject("picture");
  // Both objects have to survive the load of "Second", or there would be nothing left to look at.
  engine::DontDestroyOnLoad(picture);
  engine::DontDestroyOnLoad(hidden);
  auto* image = picture->AddComponent<LanguageImageComponent>();
  image->ChineseSprite = chinese;
  image->EnglishSprite = english;
  EXPECT_EQ(image->Sprite(), nullptr) << "a picture switcher waits for the next scene load";

  LanguageManager::mLanguage = Language::English;  // as if switched, to see the text change
  ASSERT_TRUE(runtime.Scenes().LoadScene("Second"));
  Frames(1);
  EXPECT_TRUE(log.Contains("English======================="));
  EXPECT_EQ(image->Sprite(), english);
  EXPECT_EQ(label->text, "English") << "inactive switchers are updated too";
}

class LanguageTextTest : public testsupport::RuntimeTest {
 protected:
  // The text a fresh label shows once its switcher becomes active.
  std::string MakeText(std::string chinese, std::string english) {
    engine::SceneObject* object = engine::CreateObject("label");
    // Kept inactive until the texts are in place, because the switcher applies them on activation.
    // Added to an active object, it would run with both texts still empty.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::ui::Text>();
    auto* text = object->AddComponent<LanguageTextComponent>();
    text->ChineseText = std::move(chinese);
    text->EnglishText = std::move(english);
    object->SetActive(true);
    return label->text;
  }
  ~LanguageTextTest() override { LanguageManager::mLanguage = Language::English; }
};

// The short forms are matched against the entire Chinese text, so "对" becomes "确定" but "对不" stays.
// With English chosen the Chinese text plays no part.
TEST_F(LanguageTextTest, ShortChineseFormsAreReplacedWhenTheLabelBecomesActive) {
  LanguageManager::mLanguage = Language::Chinese;
  EXPECT_EQ(MakeText("对", "OK"), "确定");
  EXPECT_EQ(MakeText("加载", "Loading"), "加载中");
  EXPECT_EQ(MakeText("对不", "OK"), "对不") << "only whole texts are replaced";
  LanguageManager::mLanguage = Language::English;
  EXPECT_EQ(MakeText("对", "OK"), "OK");
}

TEST_F(LanguageTextTest, StarsAndBackslashNBreakLines) {
  LanguageManager::mLanguage = Language::English;
  EXPECT_EQ(MakeText("", "Tap*to start"), "Tap\nto start");
  EXPECT_EQ(MakeText("", "Tap\\nto start"), "Tap\nto start");
  // The C++ literal holds a backslash and an n as two characters, followed by a star. Each marker
  // gives its own break, so two stand in a row.
  EXPECT_EQ(MakeText("", "a\\n*b"), "a\n\nb");
}

}  // namespace
