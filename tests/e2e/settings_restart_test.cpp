// The music switched off in the settings panel stays off after the app is
// closed and started again: two launches, each a fresh runtime with its own
// native layer, on one settings file, driven by taps on the virtual clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/platform/host_scripted.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "game/audio/bk_music.h"
#include "game/bridge/client_ide_message.h"
#include "game/panels/main_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/setting_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One run of the app from its start screen, on the settings file it is given.
class Launch {
 public:
  explicit Launch(const std::string& settingsFile) {
    engine::InstallSettings(engine::KeyValueStore::OpenFile(settingsFile));
    // What a new process starts with.
    engine::Input::Reset();
    engine::ui::UiInput::Reset();
    engine::Tweens::Reset();
    BrawnManager::ResetInstance();
    m_runtime.emplace();
    m_receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
    m_receiver->customizeImgArr.assign(3, nullptr);
    m_runtime->Scenes().LoadBuildList("Scenes/build");
    m_runtime->Scenes().LoadScene(0);
  }
  ~Launch() {
    m_runtime.reset();
    engine::InstallSettings(nullptr);  // closing flushes, as the app does at exit
  }

  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) m_runtime->Step(kFrame);
  }
  // The home screen, once the start screen has run its bar.
  MainPanel* Home() {
    RunFor(5.0f);
    return Live<MainPanel>();
  }
  void Tap(const engine::ui::Button& button) {
    auto* rect = button.Owner().GetComponent<engine::ui::RectTransform>();
    auto* canvas = button.Owner().GetComponentInParent<engine::ui::Canvas>();
    engine::Input::Play(engine::TouchScript().Press(canvas->CanvasToScreen(rect->CanvasRect().Center())).Release());
    RunFor(0.5f);
  }
  template <typename T>
  static T* Live() {
    auto& panels = UIManager::Instance().panelDic;
    const auto it = panels.find(UIManager::PanelName<T>());
    return it == panels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  static bool MusicHeard() {
    const engine::AudioSource& music = *BKMusic::Instance()->bgmSource;
    return music.IsPlaying() && !music.Mute() && music.Volume() > 0.0f && engine::AudioListener::Volume() > 0.0f;
  }

 private:
  engine::LogCapture m_log;
  engine::ScriptedHost m_host;
  engine::ScopedHost m_scopedHost{m_host};
  std::optional<engine::Runtime> m_runtime;
  engine::Ref<ClientIdeMessage> m_receiver;
};

TEST(SettingsRestart, MusicSwitchedOffStaysOffAfterARestartAndOnAgainAfterTheNext) {
  engine::LogSetStderr(false);
  engine::testing::TempFolder data;
  const std::string settings = data.File("settings.db");
  {
    Launch first(settings);
    MainPanel* home = first.Home();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Launch::MusicHeard()) << "a first launch plays its music";
    first.Tap(*home->settingBtn);
    SettingPanel* panel = Launch::Live<SettingPanel>();
    ASSERT_NE(panel, nullptr);
    first.Tap(*panel->musicCloseBtn);
    EXPECT_FALSE(Launch::MusicHeard());
  }
  {
    Launch second(settings);
    MainPanel* home = second.Home();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(Launch::MusicHeard()) << "the start screen starts the music at the stored volume 0";
    second.Tap(*home->settingBtn);
    SettingPanel* panel = Launch::Live<SettingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->musicOpenBtn->Owner().ActiveInHierarchy()) << "the panel shows the music off";
    EXPECT_FALSE(panel->musicCloseBtn->Owner().ActiveInHierarchy());
    second.Tap(*panel->musicOpenBtn);
    EXPECT_TRUE(Launch::MusicHeard());
  }
  {
    Launch third(settings);
    ASSERT_NE(third.Home(), nullptr);
    EXPECT_TRUE(Launch::MusicHeard());
  }
  engine::LogSetStderr(true);
}

}  // namespace
