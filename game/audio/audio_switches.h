#pragma once
// The music and sound switches of a panel: two pairs of buttons, each pair
// one "turn on" and one "turn off" button in the same place, of which the
// one that fits the current state shows (the "turn off" button while the
// audio is on). The buttons' clicks are wired to the operations in the
// template; the state is the audio player's stored volumes, so it is the
// same after a restart.
//
// Music and sound are switched apart: the sound switch goes through the
// player's all-audio operations and then puts the music back as its own
// switch left it.
#include <string>

#include "engine/runtime/engine.h"

class AudioSwitches : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> musicOpen;   // turns the music on; shows while it is off
  engine::Ref<engine::SceneObject> musicClose;  // turns the music off; shows while it is on
  engine::Ref<engine::SceneObject> soundOpen;
  engine::Ref<engine::SceneObject> soundClose;
  std::string musicRes = "Sounds/BGM";  // what the music switch starts again

  void MusicOn();
  void MusicOff();
  void SoundOn();
  void SoundOff();

  static bool MusicIsOn();
  static bool SoundIsOn();

  // Shows the button of each pair that fits the state. A pair whose two
  // buttons are both hidden (a channel that keeps the switches off the
  // panel) stays hidden.
  void Refresh();

  static void Describe(engine::TypeBuilder<AudioSwitches>& t);

 protected:
  void OnStart() override { Refresh(); }
};
