// The win's burst of stars never covers a word of the win panel: in both
// languages and on both phone shapes, in every frame from the panel's
// entrance to the last spark's fade, no spark as drawn touches the
// rectangle of any of the panel's texts (the level line under the badge,
// the title above it, the scores and the buttons' labels).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/picture.h"
#include "engine/ui/screen.h"
#include "game/localisation/language_manager.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

using engine::ui::DrawQuad;
using engine::ui::DrawText;
using engine::ui::Rect;

using BurstScreen = std::tuple<engine::Vec2, Language>;

bool RectsMeet(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float RectArea(const Rect& r) { return r.Size().x * r.Size().y; }

class WinBurstLayoutTest : public testsupport::PanelTest, public ::testing::WithParamInterface<BurstScreen> {
 protected:
  WinBurstLayoutTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~WinBurstLayoutTest() override {
    engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize);
    LanguageManager::mLanguage = Language::English;
  }
};

TEST_P(WinBurstLayoutTest, NoSparkCoversAnyTextOfThePanelInAnyFrame) {
  engine::ui::Screen::SetSize(std::get<0>(GetParam()));
  LanguageManager::mLanguage = std::get<1>(GetParam());
  // A two-figure level: the widest level line the first pages show.
  BrawnManager::Instance().tempLevelId = 48;
  WinPanel* win = UIManager::Instance().ShowPanel<WinPanel>();
  ASSERT_NE(win, nullptr);
  auto* canvas = win->Owner().GetComponentInParent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  const engine::ui::PictureId star = engine::ui::Pictures::FromPath("UI/Icons/star");

  int framesWithSparks = 0;
  for (int frame = 0; frame < 60; ++frame) {  // a second: the burst settles in 0.7 s
    Frames(1);
    const engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
    std::vector<Rect> stars;
    std::vector<const DrawText*> texts;
    for (const auto& item : list.items) {
      if (const auto* quad = std::get_if<DrawQuad>(&item); quad && quad->picture == star && quad->color.a > 0.0f)
        stars.push_back(quad->rect);
      if (const auto* text = std::get_if<DrawText>(&item); text && !text->text.empty()) texts.push_back(text);
    }
    ASSERT_FALSE(stars.empty()) << "the badge's star is drawn";
    ASSERT_FALSE(texts.empty());
    // The badge's star is the largest; every other star is a spark.
    std::ranges::sort(stars, std::ranges::greater{}, RectArea);
    if (stars.size() > 1) ++framesWithSparks;
    for (size_t i = 1; i < stars.size(); ++i)
      for (const DrawText* text : texts)
        EXPECT_FALSE(RectsMeet(stars[i], text->rect))
            << "frame " << frame << ": a spark at " << stars[i].min.x << "," << stars[i].min.y << " to "
            << stars[i].max.x << "," << stars[i].max.y << " covers '" << text->text << "'";
  }
  EXPECT_GT(framesWithSparks, 20) << "the burst plays when the panel shows";
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, WinBurstLayoutTest,
                         ::testing::Combine(::testing::Values(engine::Vec2(1080.0f, 1920.0f),
                                                              engine::Vec2(1080.0f, 2400.0f)),
                                            ::testing::Values(Language::Chinese, Language::English)),
                         [](const ::testing::TestParamInfo<BurstScreen>& paramInfo) {
                           const engine::Vec2 screen = std::get<0>(paramInfo.param);
                           return std::to_string(static_cast<int>(screen.x)) + "x" +
                                  std::to_string(static_cast<int>(screen.y)) +
                                  (std::get<1>(paramInfo.param) == Language::Chinese ? "_zh" : "_en");
                         });

}  // namespace
