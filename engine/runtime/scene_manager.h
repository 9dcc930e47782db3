#pragma once
// The scenes the app knows, by name and build index, and the pending load.
// A load takes effect at the end of the frame that asked for it: the
// caller's code runs to its end first.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"

namespace engine {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;  // -1 before the first load
};

class SceneManager {
 public:
  using Builder = std::function<void()>;  // makes the scene's objects

  // Appends a scene to the build list; its index is its place in the list.
  int Register(std::string name, Builder build);
  // A scene stored as a data file ("Scenes/MainScene" → assets/Scenes/MainScene.json).
  int RegisterFile(std::string name, std::string resourcePath);
  // Reads {"scenes": ["Name", ...]} from a data file; each name is the file
  // "Scenes/<Name>". Returns false, and logs, when the list is unusable.
  bool LoadBuildList(std::string_view resourcePath);
  void Clear();

  int BuildIndexOf(std::string_view name) const;
  std::optional<std::string> NameAt(int buildIndex) const;

  // False (and a log line) for a scene that is not in the build list.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  bool HasPendingLoad() const { return m_pending >= 0; }
  const SceneInfo& ActiveScene() const { return m_active; }

  // Raised after the new scene's objects are created and enabled, before their OnStart.
  Event<const SceneInfo&> sceneLoaded;

 private:
  friend class Runtime;
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> m_entries;
  SceneInfo m_active;
  int m_pending = -1;
};

}  // namespace engine
