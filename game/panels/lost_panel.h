#pragma once
// Shown when the ball dies: the next level for a rewarded video, a replay
// for a brawn, or home, which the back key also chooses.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/panels/run_result.h"
#include "game/ui/base_panel.h"

class LostPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> nextBtn;
  engine::Ref<engine::ui::Button> restartBtn;
  engine::Ref<engine::ui::Button> homeBtn;
  engine::Ref<engine::ui::Text> levelLabel;
  engine::Ref<engine::ui::Text> scoreLabel;
  engine::Ref<engine::ui::Text> bestLabel;
  engine::Ref<engine::ui::Text> progressLabel;
  engine::Ref<engine::ui::Image> progressBar;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Next();
  void Restart();
  void GoHome();
  // The finished run's figures, from the run manager as it opens the panel.
  void ShowRunResult(const RunResult& result);

  static void Describe(engine::TypeBuilder<LostPanel>& t);

 private:
  RunResultLabels Labels() const { return {levelLabel, scoreLabel, bestLabel}; }
};
