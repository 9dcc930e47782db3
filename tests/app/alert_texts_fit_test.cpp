// The longest notice the game can show in each language, laid out with the
// real font on both phone shapes of the panel tests: as the host's toast
// and on the message panel, every glyph lands inside the screen and inside
// its box. The texts are gathered where the game keeps them: the alerts
// from the AdShow::AdAlert and AdFanYi calls in the game's sources, the
// message panel's text from the game scene's start hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/host_overlay.h"
#include "engine/input/screen.h"
#include "engine/render/interface_batches.h"
#include "engine/text/font_text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/screen.h"
#include "game/localisation/language_manager.h"
#include "game/scenes/game_scene.h"
#include "game/ui/msg_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

using engine::Vec2;

// In gives a reference into this object, so the Translated must outlive its use. A language other
// than Chinese gets the English text.
struct Translated {
  std::string chinese, english;
  const std::string& In(Language language) const { return language == Language::Chinese ? chinese : english; }
};

// Every AdAlert("中文", "English") and AdFanYi(...) call under game/.
std::vector<Translated> AlertsInTheGameSources() {
  // With SPINDROP_ASSETS_DIR at /x/assets this is /x/game, so the source tree has to be present
  // when the test runs. The directory iterator throws if the folder is missing.
  const std::filesystem::path game = std::filesystem::path(SPINDROP_ASSETS_DIR).parent_path() / "game";
  // Matches only calls whose two arguments are each one plain string literal; the \s* lets a call
  // wrap over several lines. A call that passes a variable is not collected.
  const std::regex call(R"re(Ad(?:Alert|FanYi)\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
  std::vector<Translated> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    // The whole file is read into a named string: a match may span lines, and the regex iterators
    // point into this string throughout the loop.
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it)
      found.push_back({(*it)[1].str(), (*it)[2].str()});
  }
  return found;
}

// Pixel bounds of the glyphs the renderer draws for one text item.
engine::ui::Rect GlyphBounds(const engine::ui::DrawText& text, float scale) {
  engine::ui::DrawList list;
  list.scaleFactor = scale;
  list.items.emplace_back(text);
  const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, engine::Font::Default().get());
  // Starts inside out, so the first vertex replaces both corners and later ones only widen the
  // box.
  engine::ui::Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const auto& batch : out.batches)
    for (const auto& v : batch.vertices) {
      bounds.min = glm::min(bounds.min, Vec2(v.position));
      bounds.max = glm::max(bounds.max, Vec2(v.position));
    }
  return bounds;
}

bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return inner.min.x >= outer.min.x - kRounding && inner.min.y >= outer.min.y - kRounding &&
         inner.max.x <= outer.max.x + kRounding && inner.max.y <= outer.max.y + kRounding;
}

// The parameter is the screen size in pixels. The constructor installs the real font's layout
// before a test body runs, so measuring and panel layout both use it.
class AlertTextsFitTest : public testsupport::FlowTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  AlertTextsFitTest() {
    engine::ui::TextLayout::Install(std::make_unique<engine::FontTextLayout>(engine::Font::Default()));
  }
  // The layout, both screen sizes and the language are static state that would otherwise carry
  // over into later tests of the same process.
  ~AlertTextsFitTest() override {
    engine::ui::TextLayout::Install(nullptr);
    engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize);
    engine::Screen::SetSize(1080, 1920);
    LanguageManager::mLanguage = Language::English;
  }

  // The text that runs longest on one line among the alerts and the hint.
  static std::string Longest(const std::vector<std::string>& texts) {
    const auto width = [](const std::string& t) {
      return engine::ui::TextLayout::Current().Measure(t, 34.0f, engine::ui::kNoWrap).x;
    };
    // The list must not be empty, since the result of max_element is dereferenced. On a tie the
    // earlier text wins.
    return *std::max_element(texts.begin(), texts.end(),
                             [&](const std::string& a, const std::string& b) { return width(a) < width(b); });
  }

  void ExpectToastFits(const std::string& text) {
    SCOPED_TRACE("toast");
    const Vec2 screen = GetParam();
    // This is engine::Screen, separate from the engine::ui::Screen that the test body sets; it
    // must hold the phone's size before the overlay is built.
    engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    engine::DesktopHost desktop;
    HostOverlay overlay(desktop);
    desktop.Call("ADShowAlert", text);
    const engine::ui::DrawList list = overlay.Build(1.0);
    // Guards the indexing below, which relies on the order too: box first, words second. A failed
    // ASSERT leaves only this helper, and the test goes on with the panel.
    ASSERT_EQ(list.items.size(), 2u) << "the box and its text";
    const auto& box = std::get<engine::ui::DrawQuad>(list.items[0]);
    const auto& words = std::get<engine::ui::DrawText>(list.items[1]);
    EXPECT_TRUE(Inside(box.rect, {Vec2(0.0f), screen}));
    EXPECT_LT(box.rect.Size().x, screen.x) << "the toast keeps clear of the screen's sides";
    const engine::ui::Rect glyphs = GlyphBounds(words, list.scaleFactor);
    EXPECT_TRUE(Inside(glyphs, box.rect))
        << "glyphs " << glyphs.min.x << "," << glyphs.min.y << " - " << glyphs.max.x << "," << glyphs.max.y;
  }

  void ExpectMessagePanelFits(const std::string& text) {
    SCOPED_TRACE("message panel");
    MsgPanel* panel = Panel<MsgPanel>();
    ASSERT_NE(panel, nullptr);
    // Replaces the hint, because the longest text may be one of the alerts.
    panel->message->text = text;
    Frames(40);  // past the entrance
    auto* canvas = panel->Owner().GetComponentInParent<engine::ui::Canvas>();
    const engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
    // The canvas draws other items as well, so the message is found by its exact text.
    const auto drawn = std::find_if(list.items.begin(), list.items.end(), [&](const auto& item) {
      const auto* t = std::get_if<engine::ui::DrawText>(&item);
      return t && t->text == text;
    });
    ASSERT_NE(drawn, list.items.end());
    const auto& words = std::get<engine::ui::DrawText>(*drawn);
    const engine::ui::Rect glyphs = GlyphBounds(words, list.scaleFactor);
    // The text's rectangle is in canvas units while the glyph bounds are in screen pixels, so its
    // corners are converted before the two are compared.
    const engine::ui::Rect box{canvas->CanvasToScreen(words.rect.min), canvas->CanvasToScreen(words.rect.max)};
    EXPECT_TRUE(Inside(glyphs, {Vec2(0.0f), engine::ui::Screen::Size()}));
    EXPECT_TRUE(Inside(glyphs, box)) << "glyphs " << glyphs.min.x << "," << glyphs.min.y << " - " << glyphs.max.x << ","
                                     << glyphs.max.y << " in " << box.min.x << "," << box.min.y << " - " << box.max.x
                                     << "," << box.max.y;
  }
};

TEST_P(AlertTextsFitTest, TheLongestNoticeOfEachLanguageShowsInsideTheScreen) {
  const std::vector<Translated> alerts = AlertsInTheGameSources();
  // One known notice proves that the scan works. Without this check a pattern that matched nothing
  // would leave only the hint to be measured, and the test could still pass.
  const bool unlockFound = std::any_of(alerts.begin(), alerts.end(), [](const Translated& t) {
    return t.english == "Congratulations on successfully unlocking the next level!";
  });
  ASSERT_TRUE(unlockFound) << "the source scan misses the unlock congratulation: has the call's form changed?";

  engine::ui::Screen::SetSize(GetParam());
  for (Language language : {Language::Chinese, Language::English}) {
    SCOPED_TRACE(language == Language::Chinese ? "Chinese" : "English");
    // Set before the scene is created, as the scene puts up its hint during the frames that
    // follow.
    LanguageManager::mLanguage = language;
    engine::CreateObject("GameScene")->AddComponent<GameScene>();
    Frames(2);
    ASSERT_NE(Panel<MsgPanel>(), nullptr) << "the game scene shows its hint";
    // The hint goes in first, so the list handed to Longest is never empty.
    std::vector<std::string> texts{Panel<MsgPanel>()->message->text};
    for (const Translated& alert : alerts) texts.push_back(alert.In(language));
    const std::string longest = Longest(texts);
    SCOPED_TRACE(longest);
    ExpectToastFits(longest);
    ExpectMessagePanelFits(longest);
    // UIManager keeps one panel per class and destroys it only when its exit calls back. The
    // second of running time lets that happen, so the next language starts with a new panel
    // instead of the one whose text was overwritten.
    UIManager::Instance().HidePanel<MsgPanel>();
    RunFor(1.0f);
  }
}

// Both shapes are equally wide, 9:16 and 9:20, so only the height varies. Each runs both
// languages, which makes four passes through the toast and the panel.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, AlertTextsFitTest,
                         ::testing::Values(Vec2(1080.0f, 1920.0f), Vec2(1080.0f, 2400.0f)));

}  // namespace
