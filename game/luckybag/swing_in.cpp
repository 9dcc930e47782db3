/*
 * Chains two tweens on a picture's first child, starting the endless swing only when the pop-in
 * has completed.
 */
#include "game/luckybag/swing_in.h"

#include "engine/tween/tweens.h"

namespace {
constexpr float kShowDelay = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSwingSeconds = 0.3f;
constexpr float kSwingDegrees = 20.0f;
}  // namespace

void SwingIn(engine::SceneObject* picture) {
  if (!picture) return;
  picture->SetActive(true);
  // A picture without a child is still shown, just not animated.
  const engine::Ref<engine::SceneObject> part = picture->Child(0);
  if (!part) return;
  // Zeroed before the delayed tween, or the part would show at its old size during the delay.
  part->GetTransform().SetLocalScale(engine::Vec3(0.0f));
  engine::Tweens::Scale(part, 1.0f, kPopSeconds)
      .SetEase(engine::Ease::InOutBack)
      .SetDelay(kShowDelay)
      .SetRealTime(true)
      .OnComplete([part] {
        engine::Tweens::LocalRotate(part, engine::Vec3(0.0f, 0.0f, kSwingDegrees), kSwingSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetRealTime(true);
      });
}
