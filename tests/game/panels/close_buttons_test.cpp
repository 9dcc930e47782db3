// Every close button of every interface template looks the same: the
// palette's red button with the white cross icon on it, never a letter
// standing in for the cross. Read from the template files themselves, so a
// template that no panel class opens is held to it too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kCloseIcon = "UI/Icons/close";
constexpr const char* kCloseRed = "#F0474B";  // the palette's warning red

// A node's list under `key` ("components", "children"), or an empty one.
const json& TemplateList(const json& node, const char* key) {
  static const json kNone = json::array();
  const auto it = node.find(key);
  return it != node.end() && it->is_array() ? *it : kNone;
}

const json* TemplateComponent(const json& node, const std::string& type) {
  for (const json& component : TemplateList(node, "components"))
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

// The texts and sprites drawn by the node's children, at any depth.
void CollectDrawnChildren(const json& node, std::vector<std::string>& texts, std::vector<std::string>& sprites) {
  for (const json& child : TemplateList(node, "children")) {
    if (const json* text = TemplateComponent(child, "Text")) texts.push_back(text->value("text", ""));
    if (const json* image = TemplateComponent(child, "Image")) sprites.push_back(image->value("sprite", ""));
    CollectDrawnChildren(child, texts, sprites);
  }
}

bool IsCrossLetter(const std::string& text) {
  for (const char* cross : {"X", "x", "×", "✕", "✖"})
    if (text == cross) return true;
  return false;
}

struct CloseButton {
  std::string where;
  std::string colour;
  std::vector<std::string> texts, sprites;
};

void FindCloseButtons(const json& node, const std::string& path, std::vector<CloseButton>& found) {
  const std::string where = path + "/" + node.value("name", "");
  if (TemplateComponent(node, "Button")) {
    CloseButton button{where, "", {}, {}};
    if (const json* image = TemplateComponent(node, "Image")) button.colour = image->value("color", "");
    CollectDrawnChildren(node, button.texts, button.sprites);
    const bool named = node.value("name", "") == "Close";
    const bool crossLetter = !button.texts.empty() && IsCrossLetter(button.texts.front());
    // A close button that has a word on it ("CLOSE") is a labelled button
    // like any other; the small ones carry the cross alone.
    if ((named && button.texts.empty()) || crossLetter) found.push_back(button);
  }
  for (const json& child : TemplateList(node, "children")) FindCloseButtons(child, where, found);
}

TEST(CloseButtons, EveryOneIsTheRedButtonWithTheCrossIcon) {
  const fs::path folder = fs::path(SPINDROP_ASSETS_DIR) / "UI";
  std::vector<CloseButton> buttons;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json" || entry.path().filename().string().find(".slice.") != std::string::npos)
      continue;
    std::ifstream in(entry.path());
    const json file = json::parse(in, nullptr, false);
    ASSERT_FALSE(file.is_discarded()) << entry.path();
    FindCloseButtons(file, fs::relative(entry.path(), folder).string(), buttons);
  }
  ASSERT_GE(buttons.size(), 7u) << "the shell's panels have their close buttons";
  for (const CloseButton& button : buttons) {
    SCOPED_TRACE(button.where);
    EXPECT_EQ(button.texts, std::vector<std::string>{}) << "a letter in place of the cross icon";
    EXPECT_EQ(button.sprites, std::vector<std::string>{kCloseIcon});
    EXPECT_EQ(button.colour, kCloseRed);
  }
}

}  // namespace
