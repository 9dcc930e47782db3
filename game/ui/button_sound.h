#pragma once
// The click sound every panel button plays after its action, through the
// game's audio player when one is running (none in a bare test scene).
#include <string>

#include "audio/bk_music.h"

inline void PlaySound(const std::string& res) {
  if (BKMusic* music = BKMusic::Instance()) music->PlaySound(res);
}

inline void PlayButtonSound() { PlaySound("Sounds/Button"); }
