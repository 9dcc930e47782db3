// The shell's scenes from a launch: the privacy gate's scene and the start
// scene both place an audio player, and one lives on.
#include <gtest/gtest.h>

#include "game/audio/bk_music.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Loads the shell's scenes and counts the living BKMusic components as the flow moves on. The
// first test loads only scene 0 itself and lets frames carry it through the later scenes, holding
// on to the first player to see that it survives.
class OneAudioPlayer : public testsupport::FlowTest {
 protected:
  size_t LivePlayers() const { return runtime.FindObjectsOfType<BKMusic>(true).size(); }
};

TEST_F(OneAudioPlayer, ThePrivacyAndStartScenesLeaveOnePlayerWhichPlaysTheMusic) {
  runtime.Scenes().LoadScene(0);
  Frames(1);
  ASSERT_EQ(runtime.Scenes().ActiveScene().name, "PrivacyScene");
  EXPECT_EQ(LivePlayers(), 1u);
  const engine::Ref<BKMusic> first = BKMusic::Instance();
  ASSERT_TRUE(first);

  Frames(2);
  // The scene is asserted first, since a count of one proves nothing until the second scene has
  // placed its own player.
  ASSERT_EQ(ActiveScene(), "StartScene");
  EXPECT_EQ(LivePlayers(), 1u) << "the start scene's player went again";
  EXPECT_EQ(BKMusic::Instance(), first.Get()) << "the player from the gate is the one callers reach";
  ASSERT_TRUE(first->bgmSource);
  EXPECT_TRUE(first->bgmSource->IsPlaying());
  EXPECT_EQ(first->bgmSource->Clip()->Path(), "Sounds/BGM");

  RunFor(4.0f);
  ASSERT_EQ(ActiveScene(), "MainScene");
  EXPECT_EQ(LivePlayers(), 1u);
  EXPECT_TRUE(first->bgmSource->IsPlaying()) << "the music goes on through the scene loads";
}

TEST_F(OneAudioPlayer, AStartSceneEnteredFirstKeepsItsOwnPlayer) {
  // No gate scene ran, so no earlier player exists and this scene's own must stay.
  Enter("StartScene");
  EXPECT_EQ(LivePlayers(), 1u);
  ASSERT_NE(BKMusic::Instance(), nullptr);
  EXPECT_TRUE(BKMusic::Instance()->bgmSource->IsPlaying());
}

}  // namespace
