// The simulated host's overlay: its video buttons answer the game, it keeps
// presses away from the game while it shows, and it is drawn over the frame
// (the pictures are kept in the temp folder to look at).
#include "app/host_overlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_writer.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Vec2;
using engine::WindowEvent;
using engine::WindowEventType;

constexpr int kOverlayWidth = 360;
constexpr int kOverlayHeight = 640;

class HostOverlayTest : public testsupport::RuntimeTest {
 protected:
  // Handle and Build are passed no screen size, while the tests work out button positions from
  // Screen() below. Both sizes come from the same two constants, so a press aimed at a button's
  // centre lands on it.
  HostOverlayTest() { engine::Screen::SetSize(kOverlayWidth, kOverlayHeight); }

  static WindowEvent Press(Vec2 at) { return {WindowEventType::MouseDown, at}; }
  Vec2 Screen() const { return {static_cast<float>(kOverlayWidth), static_cast<float>(kOverlayHeight)}; }
  // Taking the messages also empties the queue, so each call returns just what was posted since
  // the last one.
  std::vector<engine::HostMessage> Answers() { return host.Messages().TakeAll(); }

  engine::DesktopHost host;
  // Declared after host because it is built from it: members are constructed in this order and
  // destroyed in reverse.
  HostOverlay overlay{host};
};

TEST_F(HostOverlayTest, FinishAndCloseAnswerTheVideoAndPressesElsewhereStayWithTheOverlay) {
  EXPECT_FALSE(overlay.Handle(Press({10, 10}))) << "no video: the game gets every press";
  host.Call("ADShowVideo", "coins");
  // Drops anything queued so far, so that the exact comparison below sees the finish button's
  // answer alone.
  Answers();

  EXPECT_TRUE(overlay.Handle(Press({5, 5})));
  EXPECT_TRUE(host.PendingVideo().has_value()) << "a press beside the buttons does nothing but is kept from the game";
  EXPECT_TRUE(overlay.Handle({WindowEventType::MouseMove, {100, 100}}));
  EXPECT_FALSE(overlay.Handle({WindowEventType::MouseUp, {100, 100}})) << "releases go through";

  EXPECT_TRUE(overlay.Handle(Press(HostOverlay::FinishButton(Screen()).Center())));
  EXPECT_FALSE(host.PendingVideo().has_value());
  EXPECT_EQ(Answers(), (std::vector<engine::HostMessage>{{"callMsg", "coins"}}));

  host.Call("ADShowVideo", "skin");
  Answers();
  overlay.Handle(Press(HostOverlay::CloseButton(Screen()).Center()));
  const auto closed = Answers();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].method, "callFail");
}

TEST_F(HostOverlayTest, ToastShowsForItsTimeAndComesBackForTheNextAlert) {
  EXPECT_TRUE(overlay.Build(0.0).items.empty());
  host.Call("ADShowAlert", "Not enough coins");
  // The alert carries no time of its own. The toast's time runs from this first Build after it, at
  // 1.0, and the next two checks fall 0.1 s either side of its end.
  EXPECT_FALSE(overlay.Build(1.0).items.empty());
  EXPECT_FALSE(overlay.Build(1.0 + HostOverlay::kToastSeconds - 0.1).items.empty());
  EXPECT_TRUE(overlay.Build(1.0 + HostOverlay::kToastSeconds + 0.1).items.empty());
  host.Call("ADShowAlert", "Not enough coins");  // the same words again are a new toast
  // An overlay that spotted alerts by comparing their words would draw nothing here.
  EXPECT_FALSE(overlay.Build(10.0).items.empty());
}

TEST_F(HostOverlayTest, DrawnOverTheFrame) {
  // The last argument, 0, keeps a driver already set in the environment. This has to come before
  // the window is made, as SDL reads the variable when its video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowDef def;
  def.width = kOverlayWidth;
  def.height = kOverlayHeight;
  def.hidden = true;
  // Kept to the end of the process (see the renderer's tests: Mesa's leftovers).
  static engine::Window* window = engine::Window::Create(def).release();
  // A failed window leaves this null too, so the one check below covers both failures.
  static engine::GlRenderer* renderer =
      window
          ? engine::GlRenderer::Create(window->ProcLoader(), window->Flavor(), kOverlayWidth, kOverlayHeight).release()
          : nullptr;
  if (!renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";

  engine::SceneObject* eye = engine::CreateObject("Main Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->backgroundColor = {0.9f, 0.9f, 0.9f, 1};
  // Rows in the picture run from the top, so y is flipped: {4, 4} reads row 640 - 1 - 4 = 635, and
  // its bytes start at (635 * 360 + 4) * 4 = 914416.
  const auto pixel = [](const engine::Picture& p, Vec2 at) {  // at: y up
    const size_t i =
        (static_cast<size_t>(kOverlayHeight - 1 - static_cast<int>(at.y)) * kOverlayWidth + static_cast<size_t>(at.x)) *
        4;
    return engine::Color{p.rgba[i] / 255.0f, p.rgba[i + 1] / 255.0f, p.rgba[i + 2] / 255.0f, 1};
  };
  // The order matters: the interface goes over the finished scene, and the pixels are read after
  // both.
  const auto draw = [&](double now) {
    renderer->Render(*camera);
    renderer->RenderInterface(overlay.Build(now));
    return renderer->ReadPixels();
  };
  const auto temp = [](const char* name) { return (std::filesystem::temp_directory_path() / name).string(); };

  host.Call("ADShowVideo", "coins");
  const engine::Picture video = draw(0.0);
  EXPECT_TRUE(engine::WritePng(video, temp("host_overlay_video.png")));
  // The bare background is 0.9 here, so a value under 0.25 can only come from the overlay's
  // dimming.
  const engine::Color dimmed = pixel(video, {4, 4});
  EXPECT_LT(dimmed.r, 0.25f) << "the screen is dimmed behind the video";
  // Left of the button's centred label: the button's own green.
  const engine::ui::Rect finish = HostOverlay::FinishButton(Screen());
  const engine::Color button = pixel(video, {finish.min.x + 4, finish.Center().y});
  // White or grey has nearly equal red and green, so neither the label nor the dimmed background
  // could pass this.
  EXPECT_GT(button.g, button.r + 0.3f);

  // The video has to end first, or its dimming would still darken the corner checked last.
  host.FinishVideo();
  host.Call("ADShowAlert", "Not enough coins");
  const engine::Picture toast = draw(1.0);
  EXPECT_TRUE(engine::WritePng(toast, temp("host_overlay_toast.png")));
  // This reads x = 360 / 2 - 140 = 40, 85 pixels up from the bottom.
  EXPECT_LT(pixel(toast, {kOverlayWidth / 2.0f - 140, 85}).r, 0.3f) << "the toast's dark box near the bottom";
  EXPECT_GT(pixel(toast, {4, kOverlayHeight - 4.0f}).r, 0.8f) << "the rest of the frame is clear again";
}

}  // namespace
