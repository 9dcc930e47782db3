#pragma once
// Puts the game into a fresh runtime: the scene list, real text measuring,
// the random seed, and the first scene.
#include <optional>

#include "app/app_options.h"
#include "engine/runtime/engine.h"

// The build list, the font's text measure, the seed (`--seed`, else the
// clock) and the desktop console's own lines (app/desktop_console.h).
void PrepareGame(engine::Runtime& runtime, const AppOptions& options);

// The whole shell from build index 0 (privacy gate, start screen, home...).
void StartShell(engine::Runtime& runtime);

// Straight into a level's game scene, with the objects the shell would have
// left alive (host receiver, language, music) made here instead. Runs the
// scene's first two frames, in which the tower builds itself.
void StartLevel(engine::Runtime& runtime, int level);

// The tower's turn about its axis in degrees; nothing outside a game scene.
std::optional<float> TowerYaw(engine::Runtime& runtime);
