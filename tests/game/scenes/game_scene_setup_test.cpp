// The game scene's set-up: the in-game panel and hint, the operate request
// a second in, the level label in both languages, the sky tint and the
// hint swings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/localisation/language_manager.h"
#include "game/panels/game_panel.h"
#include "game/panels/pause_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/random_skybox_color.h"
#include "game/ui/hand_ping_pong.h"
#include "game/ui/msg_panel.h"
#include "game/ui/ping_pong.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Runs the game scene's set-up without loading a scene: OpenScene puts a GameScene component on a
// fresh object, and the tests then let frames pass, tap buttons and read panel texts and the calls
// that reached the host. Language, level and time scale are shared state, so a test sets them
// before the step that depends on them. The sky and the two swings are tried on single objects,
// and the colour conversion as a plain function.
class GameSceneSetupTest : public testsupport::FlowTest {
 protected:
  void OpenScene() {
    engine::CreateObject("GameScene")->AddComponent<GameScene>();
    Frames(2);
  }
};

TEST_F(GameSceneSetupTest, TheLabelAndTheHintFollowTheLanguage) {
  struct Case {
    Language language;
    const char* label;
    const char* hint;
  };
  for (const Case& c : {Case{Language::Chinese, "关卡12", "旋转水果塔到达最底层!注意不要碰到玻璃!"},
                        Case{Language::English, "LEVEL12",
                             "Rotating fruit tower reaches the bottom! Be careful not to touch the glass!"}}) {
    // Language and level are set before the scene opens, because the texts are read straight after
    // it.
    LanguageManager::mLanguage = c.language;
    BrawnManager::Instance().tempLevelId = 12;
    OpenScene();
    EXPECT_EQ(Panel<GamePanel>()->levelTitle->text, c.label);
    EXPECT_EQ(Panel<MsgPanel>()->message->text, c.hint);
    UIManager::Instance().HidePanel<GamePanel>();
    UIManager::Instance().HidePanel<MsgPanel>();
    // Hidden panels take a moment to leave. The second lets them go, so that the next case's Panel
    // lookups find its own panels and not the ones with the previous language's text.
    RunFor(1.0f);
  }
}

TEST_F(GameSceneSetupTest, TheOperateRequestGoesOutOnceASecondInAndWaitsOutAPause) {
  OpenScene();
  // The delay counts scaled time: two seconds at scale 0 bring the request no closer, and it goes
  // out only after a further second at scale 1. The last two seconds show that it does not repeat.
  engine::Time::SetTimeScale(0.0f);
  RunFor(2.0f);
  EXPECT_TRUE(host.ParametersOf("onReqOperate").empty());
  engine::Time::SetTimeScale(1.0f);
  RunFor(1.1f);
  EXPECT_EQ(host.ParametersOf("onReqOperate"), std::vector<std::string>{"2"});
  RunFor(2.0f);
  EXPECT_EQ(host.ParametersOf("onReqOperate").size(), 1u);
}

TEST_F(GameSceneSetupTest, TheHintComesWithTheInGamePlacementAndItsOkButtonClosesIt) {
  OpenScene();
  Frames(30);
  const std::vector<std::string> placements = host.ParametersOf("ADShowNative");
  EXPECT_EQ(std::count(placements.begin(), placements.end(), "108"), 1);
  // The Ref is taken before the tap and turns false once the panel is destroyed; a raw pointer
  // could not be tested after that.
  const engine::Ref<MsgPanel> hint = Panel<MsgPanel>();
  Tap(*hint->okBtm);
  RunFor(0.6f);
  EXPECT_FALSE(hint);
}

TEST_F(GameSceneSetupTest, ThePauseButtonWorksTheMomentTheHintIsDismissed) {
  OpenScene();
  Frames(30);
  Tap(*Panel<MsgPanel>()->okBtm);
  ASSERT_TRUE(Panel<MsgPanel>()->IsExiting()) << "the hint is still leaving";
  // No time is run between the two taps, so the hint is still on its way out. If it went on
  // catching touches until it was gone, this press would be lost.
  Tap(*Panel<GamePanel>()->pauseBtn);
  EXPECT_NE(Panel<PausePanel>(), nullptr) << "the leaving hint let the press through";
}

TEST_F(GameSceneSetupTest, TheSkyIsAPaleGradientOfOneHue) {
  auto sky = std::make_shared<engine::Material>(engine::ShaderKind::SkyGradient, engine::Color{});
  engine::Random::Seed(7);
  engine::CreateObject("Sky")->AddComponent<RandomSkyboxColor>()->_skyboxMat = sky;
  Frames(1);
  const engine::Color top = sky->GetColor("_Top"), bottom = sky->GetColor("_Bottom");
  // The largest and smallest channels do not depend on the hue, so these checks hold whichever hue
  // is drawn. With the brightest channel at 1, a smallest one of 0.87 means a saturation of 0.13.
  EXPECT_FLOAT_EQ(std::max({top.r, top.g, top.b}), 1.0f);
  EXPECT_NEAR(std::min({top.r, top.g, top.b}), 0.87f, 1e-5f);
  EXPECT_NEAR(std::min({bottom.r, bottom.g, bottom.b}), 0.66f, 1e-5f);
}

TEST(ColorFromHsvTest, PrimaryHues) {
  struct Case {
    float hue;
    engine::Color rgb;
  };
  // Hue runs from 0 to 1 and closes the circle, so 1 gives red just as 0 does.
  for (const Case& c : {Case{0.0f, {1, 0, 0, 1}}, Case{1.0f / 3.0f, {0, 1, 0, 1}}, Case{2.0f / 3.0f, {0, 0, 1, 1}},
                        Case{1.0f, {1, 0, 0, 1}}}) {
    const engine::Color got = ColorFromHsv(c.hue, 1.0f, 1.0f);
    EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.hue;
    EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.hue;
    EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.hue;
  }
}

TEST_F(GameSceneSetupTest, ThePingPongKeepsSwingingWhileTheGameIsPaused) {
  auto* pulse = engine::CreateObject("Hint")->AddComponent<PingPong>();
  pulse->_to = engine::Vec3(1.3f);
  // With game time stopped, the scale can only grow if the swing runs on unscaled time.
  engine::Time::SetTimeScale(0.0f);
  RunFor(0.1f);
  EXPECT_GT(pulse->GetTransform().LocalScale().x, 1.05f);
}

TEST_F(GameSceneSetupTest, TheHandSwingRestartsFromRestOnEveryActivation) {
  engine::SceneObject* hand = engine::CreateObject("Hand", UIManager::Instance().canvasTrans.Get());
  hand->AddComponent<engine::ui::RectTransform>()->SetAnchoredPosition({100.0f, 50.0f});
  // The hand is inactive while the component is added, so its first activation comes after _to is
  // set.
  hand->SetActive(false);
  auto* swing = hand->AddComponent<HandPingPong>();
  swing->_to = engine::Vec3(0.0f, 40.0f, 0.0f);
  hand->SetActive(true);
  RunFor(0.25f);
  EXPECT_GT(swing->_rect->AnchoredPosition().y, 60.0f);
  hand->SetActive(false);
  hand->SetActive(true);
  // No frame is run after the reactivation, so the reset must happen in the activation itself. The
  // swing adds _to to the rest position, y = 50; if it took the current place, above 60, as its
  // new rest, the hand would creep upwards with every activation.
  EXPECT_FLOAT_EQ(swing->_rect->AnchoredPosition().y, 50.0f);
}

}  // namespace
