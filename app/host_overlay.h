#pragma once
// What the simulated desktop host shows on top of the game: the rewarded
// "video" (a dimmed screen with Finish and Close buttons, which answer the
// game as a watched or abandoned video) and the toasts its alerts become.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host_desktop.h"
#include "engine/platform/window.h"
#include "engine/ui/draw_list.h"

class HostOverlay {
 public:
  static constexpr double kToastSeconds = 2.5;

  explicit HostOverlay(engine::DesktopHost& host) : m_host(host) {}

  // True when the event was the overlay's and the game must not see it:
  // while a video shows, presses and moves belong to it (releases still go
  // through, so a finger held before the video came up is let go).
  bool Handle(const engine::WindowEvent& event);

  // The overlay in screen pixels (origin bottom left) at real time `now`.
  engine::ui::DrawList Build(double now);

  // Where the buttons are on a screen of this size.
  static engine::ui::Rect FinishButton(engine::Vec2 screen);
  static engine::ui::Rect CloseButton(engine::Vec2 screen);
  // Where the toast of `text` is drawn: its lines wrap inside a box
  // narrower than the screen, which grows with them (measured with the
  // installed text layout, as they are drawn).
  static engine::ui::Rect ToastBox(engine::Vec2 screen, std::string_view text);

 private:
  void AddVideo(engine::ui::DrawList& list, engine::Vec2 screen) const;
  void AddToast(engine::ui::DrawList& list, engine::Vec2 screen, double now);

  engine::DesktopHost& m_host;
  std::vector<std::string> m_seenToasts;
  double m_toastShownAt = -1.0;
};
