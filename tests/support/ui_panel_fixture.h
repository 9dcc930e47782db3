#pragma once
// A runtime with what the shell's panels talk to: an in-memory settings
// store, a local clock that moves only when the test moves it, a scripted
// native layer with its message receiver, and fresh progress, panel,
// tween and input state. Every frame takes the input snapshot, so taps
// reach buttons the way a player's do: touch -> input snapshot ->
// interface hit test -> button.
#include <string>

#include "engine/platform/host_scripted.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/bridge/client_ide_message.h"
#include "tests/support/runtime_fixture.h"

namespace testsupport {

class PanelTest : public RuntimeTest {
 protected:
  PanelTest();
  ~PanelTest() override;

  // A finger pressed and lifted at a screen point over two frames.
  void TapAt(engine::Vec2 screenPoint);
  // A tap at the centre of the button's rectangle on screen.
  void Tap(const engine::ui::Button& button);
  // Presses at the button's centre and keeps the finger down for one frame.
  void PressAndHold(const engine::ui::Button& button);
  void Lift();
  static engine::Vec2 ScreenCentre(engine::SceneObject& element);

  // The native layer's reply to the pending rewarded video.
  void AnswerVideo(bool watched);
  // The native layer's reply to the oldest picture request for `slot`:
  // no picture, or a small opaque picture.
  void AnswerNoPicture(int slot);
  void AnswerPicture(int slot);
  // The native layer sends its channel information (JSON object text).
  void SendChannel(const std::string& json);

  void Advance(int64_t seconds) { now = engine::AddSeconds(now, seconds); }
  std::string StampSecondsAgo(int64_t seconds) const {
    return engine::FormatLocalDateTime(engine::AddSeconds(now, -seconds));
  }

  engine::ScriptedHost host;
  engine::Ref<ClientIdeMessage> receiver;
  engine::LocalDateTime now{2024, 5, 17, 12, 0, 0};

 private:
  engine::ScopedHost m_scopedHost{host};
};

}  // namespace testsupport
