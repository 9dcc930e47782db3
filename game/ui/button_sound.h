#pragma once
// The click sound every panel button plays after its action.
#include "game/audio/game_sound.h"

inline void PlayButtonSound() { PlayGameSound("Sounds/Button"); }
