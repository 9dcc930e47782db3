#include "game/panels/win_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(WinBurst)

namespace {

// A spark grows in with OutBack, which passes its full size by about a tenth.
constexpr float kGrowthOvershoot = 1.1f;

}  // namespace

void WinBurst::Play() {
  Stop();
  const size_t count = Owner().ChildCount();
  auto* area = Owner().GetComponent<engine::ui::RectTransform>();
  if (!area) return;
  // The sparks' centres keep half the largest spark (grown to its overshoot)
  // inside the burst's rectangle, so none is drawn past it on its way.
  float largest = 0.0f;
  for (size_t i = 0; i < count; ++i)
    if (auto* rect = Owner().Child(i)->GetComponent<engine::ui::RectTransform>())
      largest = std::max({largest, rect->Size().x, rect->Size().y});
  const engine::Vec2 reach = glm::max(area->Size() * 0.5f - 0.5f * kGrowthOvershoot * largest, engine::Vec2(0.0f));
  const size_t perSide = (count + 1) / 2;
  for (size_t i = 0; i < count; ++i) {
    engine::SceneObject& spark = *Owner().Child(i);
    auto* rect = spark.GetComponent<engine::ui::RectTransform>();
    auto* image = spark.GetComponent<engine::ui::Image>();
    if (!rect || !image) continue;
    // Every other spark to the other side; on a side, every other one on
    // the outer row (the large ones) and the rest on a shorter inner row,
    // each row spread evenly over the fan, so the stars stand apart.
    const size_t k = i / 2;
    const bool inner = k % 2 == 1;
    const size_t inRow = inner ? perSide / 2 : (perSide + 1) / 2;
    const size_t j = k / 2;
    const float share = inRow > 1 ? static_cast<float>(j) / static_cast<float>(inRow - 1) - 0.5f : 0.0f;
    const float angle = glm::radians(fanDegrees) * share;
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float length = inner ? 0.6f : 1.0f;
    const engine::Vec2 to{side * std::cos(angle) * reach.x * length, std::sin(angle) * reach.y * length};
    spark.SetActive(true);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    spark.GetTransform().SetLocalScale(engine::Vec3(0.2f));
    image->color.a = 1.0f;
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
