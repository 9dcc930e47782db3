#pragma once
// The in-game panel: the level label, the run's score with the points of
// each break popping up beside it, the bar of the way to the finish, and
// the pause button, which reacts the moment it is pressed. The run hands it
// its figures (ShowScore, ShowProgress) as they change.
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/panels/score_pop.h"
#include "game/ui/base_panel.h"

class GamePanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> pauseBtn;
  engine::Ref<engine::ui::Text> levelTitle;
  engine::Ref<engine::ui::Text> scoreLabel;
  // The bar's fill, filled from the left.
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<ScorePop> scorePop;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Rewrites the level label from the level being played.
  void ChangeLevel();
  // What the pause button does the moment it is pressed.
  void Pause();
  // A running level pauses, as with the pause button.
  bool AnswerBackKey() override;
  // The run's score. The first one shown is the total carried over from
  // earlier levels; a rise after it pops up the points gained.
  void ShowScore(int score);
  // How far the ball has come towards the finish, 0..1. The bar keeps the
  // furthest point reached: the ball's bounces take it up a little every
  // time, and a bar that shrank with each one would seem to breathe.
  void ShowProgress(float value);

  static void Describe(engine::TypeBuilder<GamePanel>& t);

 private:
  std::optional<int> m_shownScore;
  float m_shownProgress = 0.0f;
};
