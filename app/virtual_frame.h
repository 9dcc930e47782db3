#pragma once
// The length of one frame when the program runs on the virtual clock
// (offscreen runs, the gallery): 60 frames a second, as on a phone.
inline constexpr float kVirtualFrameSeconds = 1.0f / 60.0f;
