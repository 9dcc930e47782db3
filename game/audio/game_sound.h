#pragma once
// Plays a one-shot sound through the game's audio player when one is running
// (a bare test scene has none).
#include <string>

#include "game/audio/bk_music.h"

inline void PlayGameSound(const std::string& resourcePath) {
  if (BKMusic* music = BKMusic::Instance()) music->PlaySound(resourcePath);
}
