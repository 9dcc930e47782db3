#pragma once
// The "+4" that rises beside the score when a ring breaks, fading on the
// way: from Play it grows in, rises `rise` canvas units and fades out over
// `seconds`, then hides again (it rests inactive in the template). A break
// while it is still up starts it again with the new points.
//
// It runs on game time, like the break it reports (the ring's pieces and
// juice fly on game time): a pause freezes it with the play under the pause
// panel, and it finishes after the resume instead of running out unseen.
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class ScorePop : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;
  // Fades the label and its backing together.
  engine::Ref<engine::ui::CanvasGroup> group;
  float rise = 70.0f;
  float seconds = 0.6f;

  // Shows "+points" from where the template puts it.
  void Play(int points);
  // True from Play until it has faded and hidden itself.
  bool IsPlaying() const;

  static void Describe(engine::TypeBuilder<ScorePop>& t);

 protected:
  void OnCreate() override;
  void OnDestroy() override { Stop(); }

 private:
  void Stop();

  engine::Vec2 m_rest{0.0f};
  std::vector<engine::TweenId> m_tweens;
};
