#pragma once
// The picture animation of the lucky bag and of the rain's intro: the
// picture shows with its animated part (child 0) at scale 0; a tenth of a
// second later the part pops in with an in-out back ease over 0.3 s, then
// swings to 20 degrees about z and back, 0.3 s each way, for as long as it
// lives. Everything runs on real time, so it plays in the stopped game.
#include "engine/runtime/engine.h"

void SwingIn(engine::SceneObject* picture);
