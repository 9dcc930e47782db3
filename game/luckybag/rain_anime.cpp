/*
 * Runs two routines side by side from OnStart: a countdown that lowers `time`, and a spawner that
 * keeps dropping bags while `time` is at least 1. For each bag, InitBtn picks the spawn point and
 * leaves the end of the fall in DownLine, which the spawner reads straight afterwards to start the
 * tween. `buttons` holds the bags in play until DieBtn removes one, on a tap or at the end of its
 * fall, or ClearBtn removes the rest.
 */
#include "game/luckybag/rain_anime.h"

#include <algorithm>
#include <string>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/luckybag/fdy_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(RainAnime)

namespace {

constexpr float kCountSeconds = 1.0f;
constexpr float kMinBagScale = 0.8f;
constexpr float kMaxBagScale = 1.2f;

// Where `point` sits relative to the canvas's pivot, in canvas units: the
// local position of a bag placed there under the canvas.
engine::Vec2 CanvasPosition(engine::SceneObject& point, engine::SceneObject& canvas) {
  return engine::ui::PlacementOf(point).pivotPoint - engine::ui::PlacementOf(canvas).pivotPoint;
}

}  // namespace

void RainAnime::Describe(engine::TypeBuilder<RainAnime>& t) {
  t.Field("downPostions", &RainAnime::downPostions)
      .Field("italicPostions", &RainAnime::italicPostions)
      .Field("timeText", &RainAnime::timeText)
      .Field("minDownSpeed", &RainAnime::minDownSpeed)
      .Field("maxDownSpeed", &RainAnime::maxDownSpeed)
      .Field("createSpeed", &RainAnime::createSpeed)
      .Field("time", &RainAnime::time)
      .Field("DidLine", &RainAnime::DidLine)
      .Field("DownType", &RainAnime::DownType);
}

void RainAnime::OnStart() {
  ShowTime();
  // The spawner is chosen once here, but InitBtn reads DownType again for each bag, so the flag
  // must stay the same during a rain.
  StartRoutine(DownType ? BtnRain() : BtnDownRain());
  StartRoutine(TimeDown());
}

void RainAnime::ShowTime() {
  if (timeText) timeText->text = std::to_string(time);
}

engine::Routine RainAnime::TimeDown() {
  while (time > 0) {
    co_await engine::WaitRealSeconds(kCountSeconds);
    // Lowered before the label is written: from 20, the label turns to 19 after the first second,
    // and the spawner stops once this reaches 0.
    time -= 1;
    const engine::Ref<engine::ui::Text> text = timeText;
    engine::Tweens::Counter(
        time, time, kCountSeconds, [text](int value) { text->text = std::to_string(value); }, text)
        .SetRealTime(true);
  }
  engine::LogInfo("luckybag", "红包雨结束");
  UIManager::Instance().HidePanel<FDYPanel>();
  // Bags are children of the canvas, not of the panel, so those still falling have to be removed
  // separately.
  ClearBtn();
}

float RainAnime::NextFallSeconds() {
  const float seconds = engine::Random::Range(minDownSpeed, maxDownSpeed);
  // Advanced only after a successful spawn, so a failed one tries the same point next time. The
  // value may run past the end here; InitBtn wraps it, so with 5 points index 5 becomes 0.
  index += 1;
  return seconds;
}

engine::Routine RainAnime::BtnRain() {
  while (time >= 1) {
    if (engine::SceneObject* spawned = InitBtn()) {
      const engine::Ref<engine::SceneObject> bag = spawned;
      const engine::Ref<RainAnime> self = this;
      engine::Tweens::LocalMove(bag, DownLine, NextFallSeconds())
          .SetEase(engine::Ease::Linear)
          .SetRealTime(true)
          .OnComplete([self, bag] {
            if (self) self->DieBtn(bag.Get());
          });
    }
    co_await engine::WaitRealSeconds(createSpeed);
  }
}

engine::Routine RainAnime::BtnDownRain() {
  while (time >= 1) {
    if (engine::SceneObject* spawned = InitBtn()) {
      const engine::Ref<engine::SceneObject> bag = spawned;
      const engine::Ref<RainAnime> self = this;
      // Only y is tweened, so the bag keeps its spawn x and DownLine.x goes unused.
      engine::Tweens::LocalMoveY(bag, DownLine.y, NextFallSeconds())
          .SetEase(engine::Ease::Linear)
          .SetRealTime(true)
          .OnComplete([self, bag] {
            if (self) self->DieBtn(bag.Get());
          });
    }
    co_await engine::WaitRealSeconds(createSpeed);
  }
}

engine::SceneObject* RainAnime::InitBtn() {
  const auto& points = DownType ? italicPostions : downPostions;
  engine::SceneObject* canvas = UIManager::Instance().canvasTrans.Get();
  if (points.empty() || !canvas) return nullptr;
  if (index >= static_cast<int>(points.size()) || index < 0) index = 0;
  engine::SceneObject* point = points[static_cast<size_t>(index)].Get();
  if (!point) return nullptr;
  engine::SceneObject* bag = engine::Resources::Instantiate("UI/Btn/FDBtn", canvas);
  if (!bag) return nullptr;
  const float scale = engine::Random::Range(kMinBagScale, kMaxBagScale);
  bag->GetTransform().SetLocalScale(engine::Vec3(scale, scale, 1.0f));
  const engine::Vec2 start = CanvasPosition(*point, *canvas);
  bag->GetTransform().SetLocalPosition(engine::Vec3(start.x, start.y, 0.0f));
  if (auto* button = bag->GetComponent<engine::ui::Button>()) {
    const engine::Ref<RainAnime> self = this;
    const engine::Ref<engine::SceneObject> tapped = bag;
    button->onClick.Subscribe([self, tapped] {
      // The bag can outlive this component; a tap then just removes it.
      if (self) self->OnBagTapped(tapped.Get());
      else if (tapped) engine::Destroy(tapped.Get());
    });
  }
  // Both axes drop by DidLine, which gives a 45 degree slant: from (300, 900) with 1400 the bag
  // ends at (-1100, -500).
  DownLine = engine::Vec3(start.x - DidLine, start.y - DidLine, 0.0f);
  buttons.push_back(bag);
  return bag;
}

void RainAnime::OnBagTapped(engine::SceneObject* bag) {
  if (FDYPanel* panel = Owner().GetComponentInParent<FDYPanel>()) panel->OnBtnClick();
  DieBtn(bag);
}

void RainAnime::DieBtn(engine::SceneObject* bag) {
  // Also sweeps out references to bags that are already gone, so a null `bag` is accepted and only
  // tidies the list.
  std::erase_if(buttons, [bag](const engine::Ref<engine::SceneObject>& held) { return !held || held.Get() == bag; });
  if (bag) engine::Destroy(bag);
}

void RainAnime::ClearBtn() {
  for (const auto& bag : buttons)
    if (bag) engine::Destroy(bag.Get());
  buttons.clear();
}
