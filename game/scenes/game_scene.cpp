/*
 * Sets up a level in two steps: the in-game panel opens at creation, while the skin, the hint and
 * the delayed call to the native layer wait for the start step. The skin number comes from the
 * settings store and is checked against the list before it is used as an index.
 */
#include "game/scenes/game_scene.h"

#include "engine/store/settings.h"
#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide_system.h"
#include "game/localisation/language_manager.h"
#include "game/panels/game_panel.h"
#include "game/ui/msg_panel.h"
#include "game/ui/ui_manager.h"

void GameScene::Describe(engine::TypeBuilder<GameScene>& t) {
  t.Field("ball", &GameScene::ball).Field("skins", &GameScene::skins);
  // OnStart schedules this operation by its name string, so the two strings must change together.
  t.Operation("ShowAd", &GameScene::ShowAd);
}

void GameScene::OnCreate() { UIManager::Instance().ShowPanel<GamePanel>(); }

void GameScene::OnStart() {
  ChooseSkin();
  ShowHint();
  // On the game's clock: a pause in the first second delays it.
  Invoke("ShowAd", 1.0f);
}

void GameScene::ShowHint() {
  UIManager& panels = UIManager::Instance();
  panels.ShowPanel<MsgPanel>();
  AdShow::AdInGame();
  MsgPanel* hint = panels.GetPanel<MsgPanel>();
  if (!hint) return;
  // Any language other than Chinese gets the English text.
  hint->message->text = LanguageManager::mLanguage == Language::Chinese
                            ? "旋转水果塔到达最底层!注意不要碰到玻璃!"
                            : "Rotating fruit tower reaches the bottom! Be careful not to touch the glass!";
}

void GameScene::ShowAd() { ClientIdeSystem::Control(ClientIde::ReqOperate, ReqOperateAt::GameScene); }

void GameScene::ChooseSkin() {
  if (skins.empty()) {
    engine::LogError("game", "the game scene has no skin materials; the ball keeps its own");
    return;
  }
  int index = engine::Settings().GetInt(SaveCurrentSkinName, 0);
  if (index < 0 || index >= static_cast<int>(skins.size())) {
    // A damaged or foreign store value must not index past the list.
    engine::LogWarning("game", "stored skin number " + std::to_string(index) + " is not a skin; using skin 0");
    // Just the local index changes; the stored number stays, so the warning returns at the next
    // start.
    index = 0;
  }
  // Set even when there is no ball to dress.
  currentSkin = skins[static_cast<size_t>(index)];
  if (ball) ball->SetSharedMaterial(currentSkin);
}

ENGINE_REGISTER_COMPONENT(GameScene)
