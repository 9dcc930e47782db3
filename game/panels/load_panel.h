#pragma once
// The loading screen between scenes: the native layer's loading picture and
// a loading bar; when the bar is full it runs the action it was given (the
// next scene's load) and hides itself.
#include <functional>

#include "game/panels/loading_bar.h"
#include "game/ui/base_panel.h"

class LoadPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> bgImg;
  engine::Ref<engine::ui::Image> fillImg;
  engine::Ref<engine::ui::Text> loadText;
  float loadSpeed = 1.0f;

  void Init() override {}
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void GoMain(std::function<void()> action);
  engine::Routine SliderUpdate(std::function<void()> action);

  static void Describe(engine::TypeBuilder<LoadPanel>& t);

 private:
  LoadingBarParts Parts() const { return {slider, bgImg, fillImg, loadText}; }
};
