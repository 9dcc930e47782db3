/*
 * Lays out and draws the host's rewarded video and toasts, and answers presses on the video. Build
 * makes a fresh draw list from the host's state on each call, while Handle tests presses against
 * the same button rectangles that AddVideo draws, so a change to either rectangle moves picture
 * and hit area together. Only the toast list last seen and its start time are kept between calls.
 */
#include "app/host_overlay.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/ui/text_layout.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::DrawQuad;
using engine::ui::DrawText;
using engine::ui::Rect;
using engine::ui::TextAlign;

// Sizes are laid out for a 720-pixel-wide window and scaled with its width.
float Unit(Vec2 screen) { return screen.x / 720.0f; }

Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

Rect Centred(Vec2 screen, float centreY, Vec2 size) {
  const Vec2 centre{screen.x * 0.5f, centreY};
  return {centre - size * 0.5f, centre + size * 0.5f};
}

void AddQuad(engine::ui::DrawList& list, const Rect& rect, Color color) {
  DrawQuad quad;
  quad.rect = quad.visibleRect = rect;
  quad.color = color;
  list.items.push_back(quad);
}

// Centred in `rect`, its lines wrapped to the rectangle's width.
void AddText(engine::ui::DrawList& list, const Rect& rect, std::string text, float size, Color color) {
  DrawText label;
  label.rect = rect;
  label.wrapWidth = rect.Size().x;
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = TextAlign::MiddleCenter;
  label.color = color;
  list.items.push_back(label);
}

float ToastFontSize(Vec2 screen) { return 34.0f * Unit(screen); }

// The toast's words inside its box, which keeps this margin on every side.
Rect ToastText(const Rect& box, Vec2 screen) {
  const Vec2 margin = Vec2(32.0f, 22.0f) * Unit(screen);
  return {box.min + margin, box.max - margin};
}

}  // namespace

Rect HostOverlay::ToastBox(Vec2 screen, std::string_view text) {
  // 620 of 720 units wide and a line high at least; a longer text wraps and
  // the box grows upwards from its bottom edge, which stays clear of the
  // screen's bottom.
  const float unit = Unit(screen);
  // Only the x extent of this zero-height box is used; the height follows once the text has been
  // measured at its wrapped width.
  const Rect widest = Centred(screen, 0.0f, Vec2(620.0f, 0.0f) * unit);
  const float textWidth = ToastText(widest, screen).Size().x;
  const float textHeight = engine::ui::TextLayout::Current().Measure(text, ToastFontSize(screen), textWidth).y;
  // The 44 is the 22-unit margin above and below the text. On a 1080-pixel-wide screen the unit is
  // 1.5, so the box is 930 wide, its text wraps at 834 and the height is at least 144.
  const float height = std::max(96.0f * unit, textHeight + 44.0f * unit);
  const float bottom = 122.0f * unit;
  return {{widest.min.x, bottom}, {widest.max.x, bottom + height}};
}

Rect HostOverlay::FinishButton(Vec2 screen) {
  return Centred(screen, screen.y * 0.42f, Vec2(420.0f, 110.0f) * Unit(screen));
}

// Centred 150 units below the Finish button; both are 110 units high, which leaves a gap of 40
// between them.
Rect HostOverlay::CloseButton(Vec2 screen) {
  return Centred(screen, screen.y * 0.42f - 150.0f * Unit(screen), Vec2(420.0f, 110.0f) * Unit(screen));
}

bool HostOverlay::Handle(const engine::WindowEvent& event) {
  if (!m_host.PendingVideo()) return false;
  using engine::WindowEventType;
  const bool press = event.type == WindowEventType::MouseDown || event.type == WindowEventType::TouchDown;
  const bool move = event.type == WindowEventType::MouseMove || event.type == WindowEventType::TouchMove;
  if (press) {
    const Vec2 screen = ScreenSize();
    if (FinishButton(screen).Contains(event.position)) m_host.FinishVideo();
    else if (CloseButton(screen).Contains(event.position)) m_host.CloseVideo();
  }
  // Presses that miss both buttons are swallowed too, and so is the one that ends the video,
  // because the answer depends on the event's type and not on whether a video is still pending.
  return press || move;
}

engine::ui::DrawList HostOverlay::Build(double now) {
  const Vec2 screen = ScreenSize();
  engine::ui::DrawList list;
  list.canvasSize = screen;
  if (m_host.PendingVideo()) AddVideo(list, screen);
  AddToast(list, screen, now);
  return list;
}

// Reads the pending video's tag without a check, so it may be called only while PendingVideo is
// set, as Build does.
void HostOverlay::AddVideo(engine::ui::DrawList& list, Vec2 screen) const {
  const float unit = Unit(screen);
  AddQuad(list, {{0.0f, 0.0f}, screen}, {0.05f, 0.06f, 0.1f, 0.88f});
  const Rect title = Centred(screen, screen.y * 0.62f, Vec2(640.0f, 160.0f) * unit);
  AddText(list, title, "Rewarded video\n" + m_host.PendingVideo()->tag, 48.0f * unit, {1, 1, 1, 1});
  AddQuad(list, FinishButton(screen), {0.22f, 0.72f, 0.38f, 1.0f});
  AddText(list, FinishButton(screen), "Finish (reward)", 40.0f * unit, {1, 1, 1, 1});
  AddQuad(list, CloseButton(screen), {0.55f, 0.57f, 0.62f, 1.0f});
  AddText(list, CloseButton(screen), "Close (no reward)", 40.0f * unit, {1, 1, 1, 1});
}

void HostOverlay::AddToast(engine::ui::DrawList& list, Vec2 screen, double now) {
  // The whole list is compared, so a repeat of the same text still restarts the timer when it
  // lengthens the list. Time runs from the first Build that sees the change.
  if (m_host.Toasts() != m_seenToasts) {
    m_seenToasts = m_host.Toasts();
    m_toastShownAt = now;
  }
  // A toast is still drawn at exactly kToastSeconds and hidden after that.
  if (m_seenToasts.empty() || m_toastShownAt < 0.0 || now - m_toastShownAt > kToastSeconds) return;
  const std::string& text = m_seenToasts.back();
  const Rect box = ToastBox(screen, text);
  AddQuad(list, box, {0.1f, 0.1f, 0.12f, 0.85f});
  AddText(list, ToastText(box, screen), text, ToastFontSize(screen), {1, 1, 1, 1});
}
