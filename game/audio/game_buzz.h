#pragma once
// A short buzz of the phone for a moment of play (a ring breaking, a smash,
// the ball's death), through the host layer's short vibration, the one the
// lucky bag's taps use. It follows the sound switch: a player who turns the
// game's sounds off in a quiet place wants the phone quiet too, and the
// settings panel has no switch of its own for it.
void PlayGameBuzz();
