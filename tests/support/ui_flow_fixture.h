#pragma once
// The shell's scenes from the build list on top of the panel fixture, with
// helpers to reach a screen and to read labels.
#include <string>

#include "engine/ui/text.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace testsupport {

class FlowTest : public PanelTest {
 protected:
  FlowTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }

  // Loads a scene by name and runs its first frames.
  void Enter(const std::string& scene) {
    runtime.Scenes().LoadScene(scene);
    Frames(2);
  }
  const std::string& ActiveScene() { return runtime.Scenes().ActiveScene().name; }
  // Runs a loading screen to its end and the frames after it.
  void FinishLoading() { RunFor(4.0f); }

  template <typename T>
  static T* Panel() {
    auto& dic = UIManager::Instance().panelDic;
    const auto it = dic.find(UIManager::PanelName<T>());
    return it == dic.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  // The amount on the reward notice showing, or "" when none shows.
  static std::string TipsAmount() { return Panel<TipsPanel>() ? Panel<TipsPanel>()->countText->text : ""; }
  // Takes the reward notice showing with its claim button: its amount, or
  // "no reward notice" when none shows.
  std::string ClaimReward() {
    TipsPanel* tips = Panel<TipsPanel>();
    if (!tips) return "no reward notice";
    const std::string amount = tips->countText->text;
    Tap(*tips->getBtn);
    RunFor(1.0f);
    return amount;
  }
  // The text the host was asked to show in its native alert, last first.
  std::string LastAlert() const {
    const auto alerts = host.ParametersOf("ADShowAlert");
    return alerts.empty() ? std::string() : alerts.back();
  }
};

}  // namespace testsupport
