#pragma once
// Waiting for the shell's panels to come to rest before a picture is taken:
// a panel caught in its entrance is still scaled and faded, one caught
// leaving is sliding off the screen.
#include "engine/runtime/engine.h"

// Enough frames for any panel to come to rest: an entrance lasts a third of
// a second, its buttons' pop-in a second.
inline constexpr int kPanelRestFrames = 180;

// True when every live panel of the panel manager has finished its entrance
// and none is leaving.
bool PanelsAtRest();

// Steps the runtime (60 frames a second) until PanelsAtRest, at most
// `limit` frames; false when the panels were still moving then.
bool RunUntilPanelsRest(engine::Runtime& runtime, int limit);

// Steps the runtime until the run's result panel (won or lost) is up, at
// most `limit` frames: the lost panel comes a moment after the death. False
// when neither came.
bool RunUntilResultPanel(engine::Runtime& runtime, int limit);
