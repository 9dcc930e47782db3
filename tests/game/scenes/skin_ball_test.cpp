// The ball's skin in the game scene: the stored skin number picks the
// material, and the ball colours itself from it on its own first frame.
#include "engine/store/settings.h"
#include "game/scenes/game_scene.h"
#include "tests/support/level_fixture.h"

namespace {

class SkinBallTest : public testsupport::LevelTest {
 protected:
  GameScene* Scene() const { return runtime.FindObjectOfType<GameScene>(); }
};

TEST_F(SkinBallTest, TheStoredSkinNumberPicksTheBallsMaterial) {
  struct Case {
    int stored;  // -1: nothing stored
    size_t worn;
    bool warned;
  };
  // A number outside the list (a damaged or foreign store) falls back to
  // the first skin instead of reading past the list.
  const Case cases[] = {{-1, 0, false}, {3, 3, false}, {8, 8, false}, {9, 0, true}, {-4, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Settings().DeleteKey("CurrentKorriSkinNum");
    if (c.stored != -1) engine::Settings().SetInt("CurrentKorriSkinNum", c.stored);
    log.Clear();
    LoadLevel(1);
    GameScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->skins.size(), 9u);
    const engine::MaterialRef& skin = scene->skins[c.worn];
    EXPECT_EQ(scene->currentSkin, skin);
    // The ball read it after the scene chose it, and tints its own copy.
    Velt::Core::Ball* ball = TheBall();
    EXPECT_EQ(ball->_defaultMaterial, skin);
    EXPECT_EQ(ball->_ballColor, skin->color);
    EXPECT_EQ(ball->_renderer->GetMaterial()->color, skin->color);
    EXPECT_EQ(log.Contains("is not a skin"), c.warned);
  }
}

}  // namespace
