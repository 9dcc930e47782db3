/*
 * Resets and plays the bar on parts its callers own. The caption fades in on its own, beside a
 * sequence of the fill's fade and two slider runs, and the end of that sequence calls whenFull.
 */
#include "game/panels/loading_bar.h"

#include "engine/tween/tweens.h"
#include "game/ui/host_picture.h"

using engine::Color;
using engine::Tweens;

void ResetLoadingBar(const LoadingBarParts& parts) {
  parts.slider->SetValue(0.0f);
  parts.slider->Owner().SetActive(false);
  parts.bgImg->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
  parts.fillImg->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
  parts.loadText->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
}

// Despite its name, loadSpeed is the length of each slider run, so a larger value makes a slower
// bar: at 1 the sequence takes 1 + 1 + 1 = 3 seconds.
void RunLoadingBar(const LoadingBarParts& parts, float loadSpeed, std::function<void()> whenFull) {
  parts.slider->Owner().SetActive(true);
  Tweens::Fade(parts.loadText, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc);
  engine::Sequence& bar = Tweens::Sequence();
  bar.Append(Tweens::Fade(parts.fillImg, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc))
      .Append(Tweens::SliderValue(parts.slider, 0.6f, loadSpeed))
      .Append(Tweens::SliderValue(parts.slider, 1.0f, loadSpeed));
  bar.OnComplete(std::move(whenFull));
}

void ShowBackgroundPicture(const engine::Ref<engine::ui::Image>& bgImg, const engine::SpriteRef& picture) {
  if (!bgImg) return;
  if (picture) {
    bgImg->SetPicture(InterfacePicture(picture));
    bgImg->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  } else {
    bgImg->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
  }
}
