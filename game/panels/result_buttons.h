#pragma once
// Result and pause buttons run their operation, then click.
#include <functional>

#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/ui/button_sound.h"

inline void WireWithSound(const engine::Ref<engine::ui::Button>& button, std::function<void()> operation) {
  button->onClick.Subscribe([operation = std::move(operation)] {
    operation();
    PlayButtonSound();
  });
}
