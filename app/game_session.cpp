/*
 * Prepares a runtime and starts play in it, either through the shell's first scene or directly in
 * one level. PrepareGame has to run first, since StartShell's index 0 refers to the build list it
 * loads.
 */
#include "app/game_session.h"

#include <memory>

#include "app/desktop_console.h"
#include "engine/audio/audio_source.h"
#include "engine/text/font_text_layout.h"
#include "engine/ui/text_layout.h"
#include "game/audio/bk_music.h"
#include "game/bridge/client_ide_message.h"
#include "game/core/rotator.h"
#include "game/core/tower_seed.h"
#include "game/localisation/language_manager.h"
#include "game/progress/brawn_manager.h"

void PrepareGame(engine::Runtime& runtime, const AppOptions& options) {
  runtime.Scenes().LoadBuildList("Scenes/build");
  engine::ui::TextLayout::Install(std::make_unique<engine::FontTextLayout>(engine::Font::Default()));
  if (options.seed) engine::Random::Seed(*options.seed);
  else engine::Random::SeedFromClock();
  // The optional itself is passed on, so without a seed this receives an empty value, not the one
  // taken from the clock.
  Velt::Core::TowerSeed::Set(options.seed);
  InstallDesktopConsole();
}

void StartShell(engine::Runtime& runtime) { runtime.Scenes().LoadScene(0); }

void StartLevel(engine::Runtime& runtime, int level) {
  engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
  engine::CreateObject("LanguageManager")->AddComponent<LanguageManager>();
  engine::SceneObject* musicObject = engine::CreateObject("BKMusic");
  auto* music = musicObject->AddComponent<engine::AudioSource>();
  music->SetLoop(true);
  auto* player = musicObject->AddComponent<BKMusic>();
  player->bgmSource = music;
  player->PlayMusic("Sounds/BGM");

  // Stored before the scene is loaded and stepped, so the number is in place when the tower
  // builds.
  BrawnManager::Instance().tempLevelId = level;
  runtime.Scenes().LoadScene("GameScene");
  for (int frame = 0; frame < 2; ++frame) runtime.Step(1.0f / 60.0f);
}

std::optional<float> TowerYaw(engine::Runtime& runtime) {
  // Without a Rotator the result is nullopt, which a caller can tell from a real yaw of 0.
  const auto* tower = runtime.FindObjectOfType<Velt::Core::Rotator>();
  if (!tower) return std::nullopt;
  return tower->Owner().GetTransform().LocalEulerAngles().y;
}
