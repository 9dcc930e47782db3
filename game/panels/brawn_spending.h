#pragma once
// Starting a level costs one brawn. Without one, the brawn panel opens
// instead and nothing is spent; the caller then stops and leaves its own
// panel on screen so the player can try again after getting brawns.
//
// Returns whether the brawn was spent.
bool SpendBrawnToStart();
