/*
 * Finds resource files, caches their parsed documents and assets, and builds scene objects from
 * templates. Instantiate loads the document, then uses the compiled form if CompiledFor yields one
 * and falls back to TemplateBuilder otherwise. All lookups share one process-wide state without a
 * lock, so use from several threads needs outside ordering. Cached results depend on the search
 * folders and on registered documents, so changing either must drop what was derived from them.
 */
#include "engine/runtime/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/runtime/compiled_template.h"
#include "engine/runtime/log.h"
#include "engine/runtime/template_builder.h"
#include "engine/runtime/template_instancer.h"

namespace engine {
namespace {

// The std::less<> maps can be searched with a string_view without making a string. Values are
// shared pointers, so whoever holds a document or asset keeps it after the cache is cleared.
struct ResourceState {
  std::vector<std::string> searchPaths;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json;
  std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
  // By template path; null for a template left to TemplateBuilder. Cleared
  // with the documents and assets it holds.
  std::map<std::string, std::shared_ptr<const CompiledTemplate>, std::less<>> compiled;
};

std::string DefaultAssetsDir() {
  // A variable that is set but empty counts as unset, and the built-in folder is used.
  if (const char* env = std::getenv("SPINDROP_ASSETS_DIR"); env && *env) return env;
  return SPINDROP_ASSETS_DIR;
}

ResourceState& ResourceCache() {
  static ResourceState state{{DefaultAssetsDir()}, {}, {}, {}};
  return state;
}

// Resource paths are authored names like "UI/Canvas": no absolute paths and
// no ".." segments, so a path read from data cannot leave the asset folders.
bool IsSafeResourcePath(std::string_view path) {
  // Backslashes are refused outright, since Windows takes them as separators and the split below
  // knows only '/'.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  // `<=` gives a trailing slash its empty last part: for "UI/" the second pass starts at 3, the
  // size, finds an empty part and refuses the path. "UI/Canvas" yields two parts and ends with
  // start at 10.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

void Resources::AddSearchPath(std::string folder) {
  auto& paths = ResourceCache().searchPaths;
  // Inserted before the last entry, so the default folder stays the final fallback: [A, default]
  // plus B gives [A, B, default]. The list must not be empty here, which both places that set it
  // ensure.
  paths.insert(paths.end() - 1, std::move(folder));
  // A cached document may come from a folder that the new one now precedes.
  ClearCache();
}

void Resources::ResetSearchPaths() {
  ResourceCache().searchPaths = {DefaultAssetsDir()};
  ClearCache();
}

std::optional<std::string> Resources::FindFile(std::string_view resourcePath, std::string_view extension) {
  if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
  // Folders are tried in order and the first that has the file wins.
  for (const std::string& folder : ResourceCache().searchPaths) {
    std::filesystem::path file = std::filesystem::path(folder) / (std::string(resourcePath) + std::string(extension));
    // With an error code, a folder that cannot be examined counts as not having the file instead
    // of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file.string();
  }
  return std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view resourcePath) {
  return ReadJson(resourcePath, true);
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(std::string_view resourcePath, bool reportProblems) {
  auto& cache = ResourceCache().json;
  // The cache comes before the disk, so a document given to Register hides a file of the same
  // path. Failures are not cached: a file added later is found on the next call.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto file = FindFile(resourcePath, ".json");
  if (!file) {
    if (reportProblems)
      LogError("resources", "no resource '" + std::string(resourcePath) + "' (looked for " + std::string(resourcePath) +
                                ".json in the asset folders)");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off; bad JSON comes back as a discarded value, tested next.
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    if (reportProblems)
      LogError("resources", "resource '" + std::string(resourcePath) + "' is not valid JSON (" + *file + ")");
    return nullptr;
  }
  auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
  cache.emplace(std::string(resourcePath), shared);
  return shared;
}

void Resources::Register(std::string resourcePath, nlohmann::json document) {
  ResourceCache().json[std::move(resourcePath)] = std::make_shared<const nlohmann::json>(std::move(document));
  ResourceCache().compiled.clear();  // any template may nest the one replaced
}

void Resources::ClearCache() {
  ResourceCache().json.clear();
  ResourceCache().assets.clear();
  ResourceCache().compiled.clear();
}

bool Resources::Exists(std::string_view resourcePath) {
  // Looks for the document without parsing it, so a file with broken JSON still exists here and
  // fails in ReadJson.
  return ResourceCache().json.contains(resourcePath) || FindFile(resourcePath, ".json").has_value();
}

SceneObject* Resources::Instantiate(std::string_view templatePath, SceneObject* parent) {
  return Instantiate(templatePath, parent, {});
}

SceneObject* Resources::Instantiate(std::string_view templatePath, SceneObject* parent,
                                    const std::function<void(SceneObject&)>& place) {
  // Loaded even when a compiled form is used: this is where a missing or broken document gets
  // logged, as CompiledFor reads it silently. Holding it also keeps the document alive for the
  // builder if the cache is cleared meanwhile.
  auto doc = LoadJson(templatePath);
  if (!doc) {
    LogError("resources", "cannot instantiate missing template '" + std::string(templatePath) + "'");
    return nullptr;
  }
  // Held while building: a creation hook may clear the cache.
  if (const std::shared_ptr<const CompiledTemplate> compiled = CompiledFor(templatePath)) {
    TemplateInstancer instancer;
    return instancer.Instantiate(*compiled, parent, place);
  }
  TemplateBuilder builder;
  return builder.BuildTemplate(*doc, templatePath, parent, place);
}

std::shared_ptr<const CompiledTemplate> Resources::CompiledFor(std::string_view templatePath) {
  auto& cache = ResourceCache().compiled;
  // A stored null is an answer too: it sends the caller to the builder without trying to compile
  // again.
  if (auto it = cache.find(templatePath); it != cache.end()) return it->second;
  // Null while it compiles: a template that includes itself is left to the
  // builder, which reports it. Problems are not logged here either; the
  // builder logs them when it builds the template.
  cache.emplace(std::string(templatePath), nullptr);
  std::shared_ptr<const CompiledTemplate> compiled;
  if (auto doc = ReadJson(templatePath, false))
    compiled = CompileTemplate(std::string(templatePath), std::move(doc),
                               [](std::string_view nested) { return CompiledFor(nested); });
  // Searched for again because the cache may have been cleared during the compile; the result is
  // then returned but not stored.
  if (auto it = cache.find(templatePath); it != cache.end()) it->second = compiled;
  return compiled;
}

// Builds straight from the given document: nothing is cached or compiled, and sourceName is not
// looked up as a path.
SceneObject* Resources::Instantiate(const nlohmann::json& document, std::string_view sourceName, SceneObject* parent) {
  TemplateBuilder builder;
  return builder.BuildTemplate(document, sourceName, parent);
}

bool Resources::InstantiateScene(std::string_view scenePath) {
  auto doc = LoadJson(scenePath);
  if (!doc) return false;
  TemplateBuilder builder;
  return builder.BuildScene(*doc, scenePath);
}

std::shared_ptr<DataAsset> Resources::FindCachedAsset(std::string_view path) {
  auto& assets = ResourceCache().assets;
  // Null means not cached; nothing is loaded here.
  auto it = assets.find(path);
  return it == assets.end() ? nullptr : it->second;
}

void Resources::CacheAsset(std::string path, std::shared_ptr<DataAsset> asset) {
  ResourceCache().assets[std::move(path)] = std::move(asset);
}

namespace {
// Data assets hold no object references; any reference is an authoring mistake.
class AssetContext : public LoadContext {
 public:
  explicit AssetContext(std::string_view path) : m_path(path) {}
  // The null result makes a codec that needs an object fail, as the one for OperationCall does
  // right after this call.
  SceneObject* FindObject(std::string_view ref) override {
    Report("data assets cannot reference scene objects ('" + std::string(ref) + "')");
    return nullptr;
  }
  void Report(std::string_view problem) override { LogError("resources", m_path + ": " + std::string(problem)); }

 private:
  std::string m_path;
};
}  // namespace

bool Resources::ReadAssetFields(void* asset, const TypeInfo& type, const nlohmann::json& doc, std::string_view path) {
  AssetContext context(path);
  if (!doc.is_object()) {
    context.Report("a data asset must be a JSON object");
    return false;
  }
  // A bad field does not stop the rest: an unknown key or refused value is reported and the loop
  // goes on. The function therefore returns true even if some fields were refused, and false just
  // for a document that is not an object.
  for (const auto& [key, value] : doc.items()) {
    // "type" is skipped before the field lookup, which would otherwise report it as unknown if the
    // type has no such field.
    if (key == "type") continue;
    const FieldInfo* field = type.FindField(key);
    if (!field) context.Report("'" + type.name + "' has no field '" + key + "'");
    else if (!field->read(asset, value, context)) context.Report("field '" + key + "' cannot take " + value.dump());
  }
  return true;
}

bool FieldCodec<TemplateRef>::Read(const nlohmann::json& v, TemplateRef& out, LoadContext& context) {
  // JSON null is a valid way to write "no template" and clears the reference.
  if (v.is_null()) {
    out = {};
    return true;
  }
  if (!v.is_string()) return false;
  out.path = v.get<std::string>();
  // Tests existence without loading, so templates that refer to each other do not pull one another
  // in while being read. On failure `out` already holds the missing path.
  if (!Resources::Exists(out.path)) {
    context.Report("template '" + out.path + "' does not exist");
    return false;
  }
  return true;
}

}  // namespace engine
