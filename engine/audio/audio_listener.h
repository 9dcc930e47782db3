#pragma once
// The one ear of the game: its volume scales every source, music and
// sounds alike. It starts at 1 with every launch and is not stored.
namespace engine {

struct AudioListener {
  static float Volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
};

}  // namespace engine
