/*
 * Turns a run's figures into label texts, skipping labels that are not set.
 */
#include "game/panels/run_result.h"

#include <algorithm>
#include <cmath>

#include "game/bridge/ad_show.h"

void RunResultLabels::ShowLevel(int levelNumber) const {
  if (!level) return;
  const std::string number = std::to_string(levelNumber);
  level->text = AdShow::AdFanYi("第" + number + "关", "LEVEL " + number);
}

void RunResultLabels::ShowScores(const RunResult& result) const {
  if (score) score->text = std::to_string(result.score);
  if (best) best->text = std::to_string(result.best);
}

// Clamping comes before the conversion, so progress outside 0..1 reads 0% or 100%. For example
// 0.999 becomes 99.9 and is cut to "99%", and 1.2 reads "100%".
std::string ProgressPercent(float progress) {
  const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100.0f));
  return std::to_string(percent) + "%";
}

std::string ProgressReached(float progress) {
  const std::string percent = ProgressPercent(progress);
  return AdShow::AdFanYi("已完成" + percent, percent + " COMPLETE");
}
