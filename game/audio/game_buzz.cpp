/*
 * Requests a short vibration only while the stored sound volume exceeds zero.
 */
#include "game/audio/game_buzz.h"

#include "game/audio/audio_switches.h"
#include "game/bridge/ad_show.h"

void PlayGameBuzz() {
  if (AudioSwitches::SoundIsOn()) AdShow::AdVibShort();
}
