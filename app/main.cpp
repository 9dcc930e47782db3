// The game as a desktop program. With a display it opens the portrait
// window and runs the whole shell (or a level, with --level); without one,
// or with --headless, the autoplayer plays a level on the virtual clock and
// the summary is printed. --screenshot renders offscreen and writes a PNG;
// --gallery and --readme-pictures picture every screen offscreen.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "app/gallery.h"
#include "app/game_session.h"
#include "app/offscreen_run.h"
#include "app/windowed_run.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/input/screen.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/store/settings.h"

namespace {

// Usable when both parts exist. Members are destroyed in reverse order, so the renderer goes
// first, while the window whose GL it uses is still there.
struct Display {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  explicit operator bool() const { return window && renderer; }
};

// An X or Wayland display the window can go on. SDL's offscreen and dummy
// drivers have a context but nothing anyone sees.
bool DisplayAvailable() {
  // A variable that is set but empty counts as not set.
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  const std::string_view driver = set("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  if (driver == "offscreen" || driver == "dummy") return false;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

Display OpenDisplay(bool hidden) {
  // The final 0 keeps a driver already chosen in the environment. This has to come before the
  // window is created, which is when the choice matters.
  if (hidden) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowDef def;
  def.hidden = hidden;
  Display display;
  display.window = engine::Window::Create(def);
  // A failure at either step returns a Display that tests false; callers check it before touching
  // the renderer.
  if (!display.window) return display;
  display.renderer = engine::GlRenderer::Create(display.window->ProcLoader(), display.window->Flavor(),
                                                display.window->Width(), display.window->Height());
  // The host overlay takes its layout and hit areas from Screen, so it has to match the size the
  // renderer was made with.
  if (display.renderer) engine::Screen::SetSize(display.window->Width(), display.window->Height());
  return display;
}

// An empty name means no script and "-" means standard input. A file that cannot be opened is
// logged as a warning and the run goes on without it.
void StartHostScript(engine::DesktopHost& host, const std::string& script) {
  if (script.empty()) return;
  if (script == "-") {
    host.ReadScriptFromStdin();
    return;
  }
  std::ifstream file(script);
  if (!file) {
    engine::LogWarning("host", "cannot read the host script '" + script + "'");
    return;
  }
  engine::LogInfo("host", "host script sent " + std::to_string(host.DeliverScript(file)) + " messages");
}

// The screenshot path is a parameter of its own because the fallback for a missing display passes
// one that is not in the options. An empty path means no picture and no GL at all.
int PlayWithAutoplayer(engine::Runtime& runtime, const AppOptions& options, engine::DesktopHost& host,
                       std::string screenshot) {
  Display display;
  if (!screenshot.empty()) {
    // Opened ahead of StartLevel so the screen size is already set when the level runs its first
    // frames.
    display = OpenDisplay(true);
    if (!display) engine::LogWarning("app", "no offscreen GL; the level is played without a screenshot");
  }
  const int level = options.level.value_or(1);
  StartLevel(runtime, level);
  // The renderer pointer is null when no display was opened; the level is then played without
  // drawing a frame.
  const autoplay::RunSummary summary = AutoplayLoadedLevel(runtime, level, display.renderer.get(), host);
  std::printf("%s\n", autoplay::FormatSummary(summary).c_str());
  engine::LogInfo("app", autoplay::FormatSummary(summary));
  // A picture that cannot be written does not change the exit status here, because the summary is
  // the main result. RenderFrames, whose sole result is the picture, returns 1 instead.
  if (display && SaveScreenshot(*display.renderer, screenshot)) std::printf("screenshot: %s\n", screenshot.c_str());
  return 0;
}

int RenderFrames(engine::Runtime& runtime, const AppOptions& options, engine::DesktopHost& host) {
  Display display = OpenDisplay(true);
  if (!display) {
    std::fprintf(stderr, "spindrop: no offscreen GL context; no screenshot (see the log)\n");
    return 1;
  }
  if (options.level) StartLevel(runtime, *options.level);
  else StartShell(runtime);
  RunFrames(runtime, *display.renderer, host, options.frames);
  if (!SaveScreenshot(*display.renderer, options.screenshot)) return 1;
  std::printf("screenshot: %s (%d frames)\n", options.screenshot.c_str(), options.frames);
  return 0;
}

// The gallery's shots bring their own progress and simulated host: the
// player's settings store is never opened.
int WriteGalleries(const AppOptions& options) {
  Display display = OpenDisplay(true);
  if (!display) {
    std::fprintf(stderr, "spindrop: no offscreen GL context; no gallery (see the log)\n");
    return 1;
  }
  bool written = true;
  if (!options.gallery.empty()) written = WriteGallery(GalleryShots(), *display.renderer, options.gallery) && written;
  if (!options.readmePictures.empty())
    written = WriteGallery(ReadmeShots(), *display.renderer, options.readmePictures) && written;
  return written ? 0 : 1;
}

int Run(const AppOptions& options, engine::DesktopHost& host, const std::string& dataDir,
        std::chrono::steady_clock::time_point processStart) {
  engine::Runtime runtime;
  PrepareGame(runtime, options);
  if (options.headless) return PlayWithAutoplayer(runtime, options, host, options.screenshot);
  if (options.frames > 0) return RenderFrames(runtime, options, host);
  if (!options.screenshot.empty()) return PlayWithAutoplayer(runtime, options, host, options.screenshot);

  Display display = DisplayAvailable() ? OpenDisplay(false) : Display{};
  if (!display) {
    engine::LogInfo("app", "no display: the autoplayer plays a level offscreen");
    return PlayWithAutoplayer(runtime, options, host, dataDir + "/screenshot.png");
  }
  if (auto mixer = engine::SdlMixerAudioBackend::Open()) engine::InstallAudio(std::move(mixer));
  if (options.level) StartLevel(runtime, *options.level);
  else StartShell(runtime);
  // In the window the host plays the native layer's part in full: its
  // lucky bag and rain come up at the end of a level.
  host.SetAnswerOperateRequests(true);
  RunWindowed({*display.window, *display.renderer, runtime, host, processStart, !options.unpaced});
  engine::InstallAudio(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto processStart = std::chrono::steady_clock::now();
  std::string error;
  const auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "spindrop: %s\n%s", error.c_str(), kAppUsage);
    return 2;
  }
  engine::SetAppDataDirOverride(options->dataDir);
  const std::string dataDir = engine::AppDataDir();
  // With the log in its file the terminal keeps only what the run prints.
  if (engine::LogOpenFile(dataDir + "/spindrop.log")) engine::LogSetStderr(false);
  if (!options->gallery.empty() || !options->readmePictures.empty()) {
    const int status = WriteGalleries(*options);
    engine::LogCloseFile();
    return status;
  }
  engine::InstallSettings(engine::KeyValueStore::OpenFile(dataDir + "/settings.db"));

  const engine::DesktopHostArguments hostArguments = engine::ParseDesktopHostArguments(options->hostArguments);
  engine::DesktopHost host(hostArguments.options);
  engine::SetCurrentHost(&host);
  StartHostScript(host, hostArguments.script);

  const int status = Run(*options, host, dataDir, processStart);

  engine::SetCurrentHost(nullptr);
  engine::InstallSettings(nullptr);
  engine::LogCloseFile();
  return status;
}
