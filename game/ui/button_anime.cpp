/*
 * Starts an endless scale tween on the button and lets pointer events pause and resume it through
 * the shared tag, while the stored id serves only to kill this button's own tween.
 */
#include "game/ui/button_anime.h"

#include "engine/tween/tweens.h"

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(ButtonAnime)

void ButtonAnime::OnStart() {
  BaseScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(engine::Vec3(1.0f));
  // With a base scale of 1 and the default Rate, the swing runs from 1 to 1.15.
  sequence = Tweens::Scale(&Owner(), BaseScale * Rate, btnTime)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetRealTime(true)
                 .SetTag(std::string(Tag))
                 .Id();
}

void ButtonAnime::OnDestroy() { Tweens::Kill(sequence); }

void ButtonAnime::OnPointerEnter(const engine::ui::PointerEvent&) { Tweens::Pause(Tag); }

void ButtonAnime::OnPointerExit(const engine::ui::PointerEvent&) { Tweens::Resume(Tag); }

void ButtonAnime::OnPointerDown(const engine::ui::PointerEvent&) {
  Tweens::Pause(Tag);
  // This tween carries no tag, so the pause just above does not hold it.
  Tweens::Scale(&Owner(), BaseScale, btnTime).SetEase(engine::Ease::OutBounce).SetRealTime(true);
}

void ButtonAnime::OnPointerUp(const engine::ui::PointerEvent&) { Tweens::Resume(Tag); }
