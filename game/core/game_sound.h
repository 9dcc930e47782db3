#pragma once
// Plays a one-shot game sound through the audio player when there is one
// (a level runs without it in tests that leave audio out).
#include <string>

#include "audio/bk_music.h"

namespace Velt::Core {

inline void PlayGameSound(const std::string& resourcePath) {
  if (BKMusic* music = BKMusic::Instance()) music->PlaySound(resourcePath);
}

}  // namespace Velt::Core
