#pragma once
// The player's input as a snapshot per frame: touches, the pointer and the
// back key.
//
// Runtime::Step makes the snapshot (Input::BeginFrame) at the start of every
// frame: the interface layer installs that phase into each runtime
// (engine/ui/input_frame.cpp), and nothing else calls it. Everything fed
// since the last frame (the app feeds the window's events, tests and the
// autoplayer their scripted touches, before Step) shows in the snapshot, and
// every reader in the frame (components, interface hooks) sees the same one.
//
// Feeding is the window layer's job on a device; tests and the autoplayer
// use TouchScript (input/touch_script.h) to play drags on the virtual clock.
// Events that do not fit a finger's state (an up for a finger that is not
// down) are logged and dropped.
#include "engine/input/touch.h"
#include "engine/runtime/math.h"

namespace engine {

class TouchScript;

class Input {
 public:
  // The mouse plays a touch screen with one finger while its button is down.
  static constexpr int kMouseFingerId = -1;

  // ---- Reading the current frame
  static int TouchCount();
  static Touch GetTouch(int index);
  // The screen position of the pointer: the first touch while any finger is
  // down, otherwise the mouse, otherwise where the last touch was.
  static Vec2 PointerPosition();
  // True in the frame after the back key (Android back, Escape) was pressed.
  static bool BackKeyDown();

  // ---- Frame loop: the runtime's input phase calls this, once a frame.
  static void BeginFrame();

  // ---- Feeding (screen pixels, origin at the bottom left)
  static void FeedTouchDown(int fingerId, Vec2 position);
  static void FeedTouchMove(int fingerId, Vec2 position);
  static void FeedTouchUp(int fingerId, Vec2 position);
  static void FeedMouseButton(bool down, Vec2 position);
  static void FeedMouseMove(Vec2 position);
  static void FeedBackKey();
  // Plays the script one frame per snapshot, alongside anything else fed.
  static void Play(TouchScript script);
  static bool IsPlayingScripts();

  // Forgets every finger, script, key and pointer position (tests, and the
  // app when it comes back from the background with fingers lost).
  static void Reset();
};

}  // namespace engine
