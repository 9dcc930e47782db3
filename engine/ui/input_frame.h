#pragma once
// Starts a frame's input: takes the touch snapshot, then hands its fingers
// to the interface so buttons see the same touches gameplay sees. Whoever
// runs the frame loop (the app, tests, the autoplayer) calls it once before
// every Runtime::Step. It also lets gameplay input know which fingers are
// on the interface (EventSystem::IsPointerOverInterface).
namespace engine::ui {

void BeginInputFrame();

}  // namespace engine::ui
