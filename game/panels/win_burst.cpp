#include "game/panels/win_burst.h"

#include <cmath>
#include <numbers>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(WinBurst)

void WinBurst::Play() {
  Stop();
  const size_t count = Owner().ChildCount();
  for (size_t i = 0; i < count; ++i) {
    engine::SceneObject& spark = *Owner().Child(i);
    auto* rect = spark.GetComponent<engine::ui::RectTransform>();
    auto* image = spark.GetComponent<engine::ui::Image>();
    if (!rect || !image) continue;
    // Evenly round the circle, every other spark on a shorter reach, so the
    // burst reads as two rings rather than one.
    const float angle = std::numbers::pi_v<float> * (0.5f + 2.0f * static_cast<float>(i) / static_cast<float>(count));
    const float reach = radius * (i % 2 == 0 ? 1.0f : 0.7f);
    spark.SetActive(true);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    spark.GetTransform().SetLocalScale(engine::Vec3(0.2f));
    image->color.a = 1.0f;
    const engine::Vec2 to{std::cos(angle) * reach, std::sin(angle) * reach};
    m_tweens.push_back(Tweens::AnchorPos(rect, to, seconds).SetEase(engine::Ease::OutCubic).SetRealTime(true).Id());
    m_tweens.push_back(
        Tweens::Scale(&spark, 1.0f, seconds * 0.4f).SetEase(engine::Ease::OutBack).SetRealTime(true).Id());
    m_tweens.push_back(Tweens::Fade(image, 0.0f, seconds * 0.5f)
                           .SetDelay(seconds * 0.5f)
                           .SetEase(engine::Ease::InQuad)
                           .SetRealTime(true)
                           .OnComplete([spark = engine::Ref<engine::SceneObject>(&spark)] {
                             if (spark) spark->SetActive(false);
                           })
                           .Id());
  }
}

bool WinBurst::IsPlaying() const {
  for (const engine::TweenId id : m_tweens)
    if (Tweens::IsRunning(id)) return true;
  return false;
}

void WinBurst::Stop() {
  for (const engine::TweenId id : m_tweens) Tweens::Kill(id);
  m_tweens.clear();
}
