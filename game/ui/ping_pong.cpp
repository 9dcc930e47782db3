/*
 * Starts an endless scale swing to _to, from _from or from the object's own scale.
 */
#include "game/ui/ping_pong.h"

#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(PingPong)

void PingPong::OnStart() {
  if (!_useOriginalScale) GetTransform().SetLocalScale(_from);
  engine::Tweens::Scale(&Owner(), _to, _duration)
      .SetEase(_easeType)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetRealTime(true);
}
