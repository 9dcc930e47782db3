#pragma once
// Authored data by resource path: object templates ("UI/Canvas" is the file
// assets/UI/Canvas.json), scenes, data assets, and the folder search list.
//
// Template format (scenes are {"objects": [ ...templates... ]}):
//   { "name": "Ball", "id": "ball", "tag": "Player", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ {"type": "Ball", "enabled": true, "_bouncePower": 5, "_splat": "Game/Splat",
//                      "_splatEffect": "BounceFX"} ],
//     "children": [ {"name": "BounceFX", "components": [ {"type": "ParticleSystem"} ]} ] }
// A field of a component is set by its described name. A template field
// ("_splat") names a resource path; a reference field ("_splatEffect") names
// an object of the same file by its path of names below the root ("." for
// the root) or by "#" and its "id".
// An object written {"template": "Game/Ball", ...} is an instance of another
// template: its name, transform and activity replace the template's, its
// "components" entries set fields on the instance's components of that type
// (or add the component when there is none), and its "children" are added.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/runtime/field_codec.h"
#include "engine/runtime/scene_object.h"

namespace engine {

class CompiledTemplate;

// Base of editor-authored data objects shared by reference (tuning tables,
// colour lists). A value changed at run time is seen by every holder.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
};

class Resources {
 public:
  // Folders searched in order; the project's assets/ folder is always last.
  static void AddSearchPath(std::string folder);
  static void ResetSearchPaths();
  static std::optional<std::string> FindFile(std::string_view resourcePath, std::string_view extension);

  // Parsed JSON of "<path>.json", cached; null (and a log line) when missing or invalid.
  static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view resourcePath);
  // Templates and scenes made in code (tests, tools) without a file.
  static void Register(std::string resourcePath, nlohmann::json document);
  static void ClearCache();
  static bool Exists(std::string_view resourcePath);

  // Instantiates a template under `parent`, not keeping world position.
  // A missing or broken template is reported and yields null.
  static SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
  // The same, with `place` run on the new root once its objects exist and
  // before any of their components is created: its colliders then join the
  // physics world where they stay, instead of all being moved again at the
  // next step (a tower's rows are placed after they are made).
  static SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent,
                                  const std::function<void(SceneObject&)>& place);
  static SceneObject* Instantiate(const nlohmann::json& document, std::string_view sourceName,
                                  SceneObject* parent = nullptr);
  // Creates the objects of a scene file into the active scene.
  static bool InstantiateScene(std::string_view scenePath);

  template <typename T>
  static std::shared_ptr<T> LoadAsset(std::string_view resourcePath);

 private:
  static std::shared_ptr<const nlohmann::json> ReadJson(std::string_view resourcePath, bool reportProblems);
  // The compiled form of a template, made on first use; null for one the
  // builder must build (missing, with authoring mistakes, or nested too deep).
  static std::shared_ptr<const CompiledTemplate> CompiledFor(std::string_view templatePath);
  static std::shared_ptr<DataAsset> FindCachedAsset(std::string_view path);
  static void CacheAsset(std::string path, std::shared_ptr<DataAsset> asset);
  static bool ReadAssetFields(void* asset, const TypeInfo& type, const nlohmann::json& doc, std::string_view path);
};

// A field that names another template, e.g. the ring-set templates of a level list.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
  SceneObject* Instantiate(SceneObject* parent = nullptr) const { return Resources::Instantiate(path, parent); }
  SceneObject* Instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& place) const {
    return Resources::Instantiate(path, parent, place);
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static bool Read(const nlohmann::json& v, TemplateRef& out, LoadContext& context);
};

// A template's path and a data asset held by reference read the same each
// time (assets are cached by path; a cleared cache also drops every kept value).
template <>
struct ReusableFieldValue<TemplateRef> : std::true_type {};
template <typename T>
struct ReusableFieldValue<std::shared_ptr<T>> : std::is_base_of<DataAsset, T> {};

template <typename T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
  static bool Read(const nlohmann::json& v, std::shared_ptr<T>& out, LoadContext&) {
    if (v.is_null()) {
      out = nullptr;
      return true;
    }
    if (!v.is_string()) return false;
    out = Resources::LoadAsset<T>(v.get<std::string>());
    return out != nullptr;
  }
};

template <typename T>
std::shared_ptr<T> Resources::LoadAsset(std::string_view resourcePath) {
  static_assert(std::is_base_of_v<DataAsset, T>, "LoadAsset is for DataAsset types");
  if (auto cached = FindCachedAsset(resourcePath)) return std::dynamic_pointer_cast<T>(cached);
  auto doc = LoadJson(resourcePath);
  if (!doc) return nullptr;
  auto asset = std::make_shared<T>();
  if (!ReadAssetFields(asset.get(), TypeOf<T>(), *doc, resourcePath)) return nullptr;
  CacheAsset(std::string(resourcePath), asset);
  return asset;
}

}  // namespace engine
