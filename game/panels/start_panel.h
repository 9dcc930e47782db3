#pragma once
// The start screen: a full-screen picture from the native layer and the
// loading bar that leads into the home scene.
#include "game/panels/loading_bar.h"
#include "game/ui/base_panel.h"

class StartPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> bgImg;
  engine::Ref<engine::ui::Image> fillImg;
  engine::Ref<engine::ui::Text> loadText;
  float loadSpeed = 1.0f;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  engine::Routine SliderUpdate();
  void GoMain();

  static void Describe(engine::TypeBuilder<StartPanel>& t);

 private:
  LoadingBarParts Parts() const { return {slider, bgImg, fillImg, loadText}; }
};
