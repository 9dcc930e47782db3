// The game's entry point. Until the game scenes land it runs a short headless
// demonstration of the runtime: a turning ring of objects on a virtual clock,
// with the launch counted in the persisted settings store.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/data_dir.h"
#include "runtime/engine.h"
#include "store/settings.h"

namespace {

struct Options {
  int frames = 180;
  std::string dataDir;
};

bool ParseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--frames") {
      const char* v = value();
      if (!v || std::atoi(v) <= 0) return false;
      out.frames = std::atoi(v);
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v) return false;
      out.dataDir = v;
    } else {
      return false;
    }
  }
  return true;
}

class Turner : public engine::Component {
 protected:
  void OnUpdate() override { GetTransform().RotateLocal({0, 1, 0}, 120.0f * engine::Time::DeltaTime()); }
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: spindrop [--frames N] [--data-dir PATH]\n");
    return 2;
  }
  engine::SetAppDataDirOverride(options.dataDir);
  const std::string dataDir = engine::AppDataDir();
  engine::LogOpenFile(dataDir + "/spindrop.log");
  engine::InstallSettings(engine::KeyValueStore::OpenFile(dataDir + "/settings.db"));

  const int launches = engine::Settings().GetInt("DemoLaunches") + 1;
  engine::Settings().SetInt("DemoLaunches", launches);
  if (!engine::Settings().Flush()) engine::LogWarning("app", "launch count not saved");

  int turned = 0;
  {
    engine::Runtime runtime;
    engine::SceneObject* tower = runtime.CreateObject("Tower");
    tower->AddComponent<Turner>();
    for (int i = 0; i < 12; ++i) runtime.CreateObject("Piece " + std::to_string(i), tower);
    for (int i = 0; i < options.frames; ++i) runtime.Step(1.0f / 60.0f);
    turned = static_cast<int>(tower->GetTransform().LocalEulerAngles().y);
    std::printf("spindrop demo: %d frames, game time %.2f s, tower turned to %d degrees, launch %d, data in %s\n",
                options.frames, runtime.Time().gameTime, turned, launches, dataDir.c_str());
  }
  engine::InstallSettings(nullptr);
  engine::LogCloseFile();
  return 0;
}
