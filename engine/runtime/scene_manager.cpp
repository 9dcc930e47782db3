/*
 * Keeps the ordered build list of scenes and records which one to load next. Each entry pairs a
 * name with a builder callback, and an entry's position is its build index. LoadScene only checks
 * the request and stores that index; no builder runs in this code, so the current scene is
 * untouched when it returns.
 */
#include "engine/runtime/scene_manager.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"

namespace engine {

int SceneManager::Register(std::string name, Builder build) {
  m_entries.push_back({std::move(name), std::move(build)});
  return static_cast<int>(m_entries.size()) - 1;
}

int SceneManager::RegisterFile(std::string name, std::string resourcePath) {
  // The path is captured by copy because the builder outlives this call; the scene file is not
  // read until the builder runs.
  return Register(std::move(name), [resourcePath] { Resources::InstantiateScene(resourcePath); });
}

bool SceneManager::LoadBuildList(std::string_view resourcePath) {
  auto doc = Resources::LoadJson(resourcePath);
  if (!doc || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
    LogError("scenes", "build list " + std::string(resourcePath) + " is missing or has no \"scenes\" array");
    return false;
  }
  for (const auto& entry : (*doc)["scenes"]) {
    if (!entry.is_string()) {
      LogError("scenes", "build list " + std::string(resourcePath) + " has a non-text entry: " + entry.dump());
      return false;
    }
    const std::string name = entry.get<std::string>();
    RegisterFile(name, "Scenes/" + name);
  }
  return true;
}

void SceneManager::Clear() {
  m_entries.clear();
  m_pending = -1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  // When two entries share a name the earlier one wins; the later one can be reached only by its
  // index.
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].name == name) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> SceneManager::NameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_entries.size())) return std::nullopt;
  return m_entries[static_cast<size_t>(buildIndex)].name;
}

bool SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    LogError("scenes", "cannot load scene '" + std::string(name) + "': it is not in the build list");
    return false;
  }
  return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!NameAt(buildIndex)) {
    LogError("scenes", "cannot load scene at build index " + std::to_string(buildIndex) + ": no such scene");
    return false;
  }
  // A second request in the same frame overwrites the first, so the last valid one wins. A
  // rejected request leaves an earlier one pending.
  m_pending = buildIndex;
  return true;
}

}  // namespace engine
