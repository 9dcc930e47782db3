/*
 * Keeps one swing per activation: the resting place is read once at creation, enabling puts the
 * element back there and starts the tween, and disabling kills it.
 */
#include "game/ui/hand_ping_pong.h"

#include <cassert>

#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(HandPingPong)

void HandPingPong::OnCreate() {
  _rect = GetComponent<engine::ui::RectTransform>();
  assert(_rect && "HandPingPong swings an interface element: its object needs a RectTransform");
  _defaultPos = engine::Vec3(_rect->AnchoredPosition(), 0.0f);
}

void HandPingPong::OnEnable() {
  // _to is an offset from rest: resting at (100, 50) with _to (0, 20), the far end is (100, 70).
  const engine::Vec2 rest(_defaultPos);
  _rect->SetAnchoredPosition(rest);
  m_swing = engine::Tweens::AnchorPos(_rect, rest + engine::Vec2(_to), _duration)
                .SetEase(_easeType)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .Id();
}

// A swing left running while inactive would stack under the next one.
void HandPingPong::OnDisable() { engine::Tweens::Kill(m_swing); }
