#pragma once
// What a finished run shows on its result panel, and the labels that show
// it. The run manager fills the figures in when it opens the panel; the
// panels read nothing of the run themselves.
#include <string>

#include "engine/runtime/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct RunResult {
  int score = 0;          // the score total, which carries over from level to level
  int best = 0;           // the best score, this run's included
  float progress = 0.0f;  // how far the ball came towards the finish, 0..1
};

// The labels of a result panel; any of them may be left out of a template.
struct RunResultLabels {
  const engine::Ref<engine::ui::Text>& level;
  const engine::Ref<engine::ui::Text>& score;
  const engine::Ref<engine::ui::Text>& best;

  // The level being played, as "LEVEL 3" or "第3关".
  void ShowLevel(int level) const;
  void ShowScores(const RunResult& result) const;
};

// "63%", rounded down, so a run that did not reach the finish never reads 100%.
std::string ProgressPercent(float progress);
// How far a lost run got, in the current language: "63% COMPLETE", "已完成63%".
std::string ProgressReached(float progress);
