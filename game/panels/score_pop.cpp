/*
 * Plays the points label as three tweens started together, scale, rise and fade, whose ids are
 * kept so that a restart or the component's end can kill them. The object's active flag doubles as
 * the playing state.
 */
#include "game/panels/score_pop.h"

#include <string>

#include "engine/tween/tweens.h"

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(ScorePop)

void ScorePop::Describe(engine::TypeBuilder<ScorePop>& t) {
  t.Field("label", &ScorePop::label)
      .Field("group", &ScorePop::group)
      .Field("rise", &ScorePop::rise)
      .Field("seconds", &ScorePop::seconds);
}

// Kept from the start because the rise moves the object; each Play begins from here again, not
// from where the last one stopped.
void ScorePop::OnCreate() {
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) m_rest = rect->AnchoredPosition();
}

void ScorePop::Play(int points) {
  // Kills the earlier run first, or its fade would go on working against the new one and hide it
  // early.
  Stop();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect || !label || !group) return;
  label->text = "+" + std::to_string(points);
  Owner().SetActive(true);
  rect->SetAnchoredPosition(m_rest);
  group->alpha = 1.0f;
  Owner().GetTransform().SetLocalScale(engine::Vec3(0.6f));
  // Grows in quickly and rises all the way; it stays readable for most of
  // its time and fades out at the end.
  m_tweens.push_back(Tweens::Scale(&Owner(), 1.0f, seconds * 0.25f).SetEase(engine::Ease::OutBack).Id());
  m_tweens.push_back(
      Tweens::AnchorPos(rect, m_rest + engine::Vec2(0.0f, rise), seconds).SetEase(engine::Ease::OutCubic).Id());
  // With the default 0.6 seconds the growth ends at 0.15, the fade starts at 0.36, and fade and
  // rise both end at 0.6.
  m_tweens.push_back(Tweens::Fade(group, 0.0f, seconds * 0.4f)
                         .SetDelay(seconds * 0.6f)
                         .SetEase(engine::Ease::InCubic)
                         .OnComplete([pop = engine::Ref<engine::SceneObject>(&Owner())] {
                           if (pop) pop->SetActive(false);
                         })
                         .Id());
}

bool ScorePop::IsPlaying() const { return Owner().ActiveSelf(); }

void ScorePop::Stop() {
  for (const engine::TweenId id : m_tweens) Tweens::Kill(id);
  m_tweens.clear();
}
