// The message receiver as the scenes author it: the default pictures of the
// start, loading and home screens and the canvases' reference resolution,
// and those pictures reaching the screens when the native layer has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/bridge/client_ide.h"
#include "game/panels/load_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/start_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// The scenes of the build list whose objects carry the receiver.
std::vector<std::string> ScenesWithReceiver() {
  // A scene is listed once for each receiver found among its top-level objects. A build list that
  // does not load gives an empty result, which the caller has to treat as a failure, and a scene
  // that does not load is skipped.
  std::vector<std::string> scenes;
  const auto build = engine::Resources::LoadJson("Scenes/build");
  if (!build) return scenes;
  for (const auto& name : build->at("scenes")) {
    const auto scene = engine::Resources::LoadJson("Scenes/" + name.get<std::string>());
    if (!scene) continue;
    for (const auto& object : scene->at("objects"))
      for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "ClientIdeMessage") scenes.push_back(name.get<std::string>());
  }
  return scenes;
}

const nlohmann::json* ReceiverObject(const std::string& scene) {
  // The returned pointer leads into the loaded document, so each document is kept for the rest of
  // the run. Growth of the vector moves only the shared pointers, and earlier results stay valid.
  // The scene must be one that loads, as those from ScenesWithReceiver are; without a receiver in
  // it the result is null.
  static std::vector<std::shared_ptr<const nlohmann::json>> kept;
  kept.push_back(engine::Resources::LoadJson("Scenes/" + scene));
  for (const auto& object : kept.back()->at("objects"))
    for (const auto& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "ClientIdeMessage") return &object;
  return nullptr;
}

engine::Vec2 CanvasReference() {
  engine::SceneObject* canvas = engine::Resources::Instantiate("UI/Canvas");
  EXPECT_NE(canvas, nullptr);
  const auto* scaler = canvas ? canvas->GetComponent<engine::ui::CanvasScaler>() : nullptr;
  // A canvas without a scaler gives a zero size, which fails the caller's comparison with 1080 x
  // 1920.
  return scaler ? scaler->referenceResolution : engine::Vec2(0.0f);
}

class SceneReceiverTest : public testsupport::FlowTest {
 protected:
  // The receiver the scenes create takes over from the fixture's own.
  void UseTheScenesReceiver() {
    // The fixture's receiver goes before the scene loads, so that the Instance() found below is
    // the one the scene created. The wait ends when a screen has queued its picture request, after
    // ten frames at most.
    runtime.DestroyImmediate(&receiver->Owner());
    runtime.Scenes().LoadScene(0);
    ASSERT_TRUE(FramesUntil(
        [] { return ClientIdeMessage::Instance() && !ClientIdeMessage::Instance()->ActionIMG.empty(); }, 10))
        << "the start screen asks for its picture";
    // The old pointer refers to a destroyed component; AnswerWithTheDefault and the tests read
    // this member, so it has to be replaced.
    receiver = ClientIdeMessage::Instance();
  }
  // The native layer has no picture of its own for the screen's slot.
  void AnswerWithTheDefault(int slot) {
    // Exactly one request may be waiting, so every screen visited has to be answered before the
    // next one is entered.
    ASSERT_EQ(receiver->ActionIMG.size(), 1u) << "one screen waits for its picture";
    // The message is the slot number followed by a fixed ending, as in "2_Vmr_" for slot 2. The
    // frame after it lets the screen take up the picture.
    host.Inject("callImgArr", std::to_string(slot) + "_Vmr_");
    Frames(1);
  }
  // The pixels an interface image draws.
  static const std::vector<uint8_t>* PixelsOf(const engine::ui::Image& image) {
    // Null when no picture is registered under the image's id, so callers check for that before
    // they compare pixels.
    const engine::ui::PictureInfo* info = engine::ui::Pictures::Find(image.Picture());
    return info ? &info->rgba : nullptr;
  }
};

TEST_F(SceneReceiverTest, EveryReceiverInTheScenesHasThreeDefaultPicturesAndTheCanvasReference) {
  const std::vector<std::string> scenes = ScenesWithReceiver();
  ASSERT_FALSE(scenes.empty());
  const engine::Vec2 reference = CanvasReference();
  EXPECT_EQ(reference, engine::Vec2(1080.0f, 1920.0f));
  const std::vector<std::string> pictures{"UI/Backgrounds/Start", "UI/Backgrounds/Load", "UI/Backgrounds/Home"};
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    // Cleared for each scene, so that an error found below belongs to this scene's receiver and
    // not to an earlier one.
    log.Clear();
    const nlohmann::json* object = ReceiverObject(scene);
    ASSERT_NE(object, nullptr);
    engine::SceneObject* made = engine::Resources::Instantiate(*object, "Scenes/" + scene);
    ASSERT_NE(made, nullptr);
    const auto* authored = made->GetComponent<ClientIdeMessage>();
    ASSERT_NE(authored, nullptr);
    for (const engine::LogLine& line : log.Lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.message;

    EXPECT_EQ(authored->width, static_cast<int32_t>(reference.x));
    EXPECT_EQ(authored->height, static_cast<int32_t>(reference.y));
    ASSERT_EQ(authored->customizeImgArr.size(), pictures.size());
    // The order matters as much as the pictures: start, loading, home. The next test relies on it
    // when it compares the screens with entries 0, 2 and 1.
    for (size_t i = 0; i < pictures.size(); ++i) {
      const engine::SpriteRef& picture = authored->customizeImgArr[i];
      ASSERT_TRUE(picture && picture->texture) << pictures[i] << " did not load";
      EXPECT_EQ(picture->name, pictures[i]) << "default picture " << i + 1;
      EXPECT_EQ(picture->texture->width, 1080);
      EXPECT_EQ(picture->texture->height, 1920);
    }
    // Destroyed at once, so that receivers of different scenes do not exist side by side in the
    // next round.
    runtime.DestroyImmediate(made);
  }
}

TEST_F(SceneReceiverTest, TheStartLoadingAndHomeScreensShowTheScenesDefaultPictures) {
  UseTheScenesReceiver();
  // A reference to the receiver's own list, still read after several scene changes, so the
  // receiver has to survive them.
  const auto& defaults = receiver->customizeImgArr;
  ASSERT_EQ(defaults.size(), 3u);
  StartPanel* start = Panel<StartPanel>();
  ASSERT_NE(start, nullptr);
  AnswerWithTheDefault(CustomizeImgIndex::StartPanel);
  ASSERT_NE(PixelsOf(*start->bgImg), nullptr);
  // The pixels are compared, not the ids: the image holds a picture id and the default is a sprite
  // with a texture, so only the contents can show that they match.
  EXPECT_TRUE(*PixelsOf(*start->bgImg) == defaults[0]->texture->rgba) << "the start picture";

  FinishLoading();
  ASSERT_EQ(ActiveScene(), "MainScene");
  MainPanel* home = Panel<MainPanel>();
  ASSERT_NE(home, nullptr);
  AnswerWithTheDefault(CustomizeImgIndex::MainPanel);
  ASSERT_NE(PixelsOf(*home->bgImg), nullptr);
  EXPECT_TRUE(*PixelsOf(*home->bgImg) == defaults[2]->texture->rgba) << "the home picture";
  // One frame after the answer the home picture is still mostly transparent, and 1.1 s later it is
  // fully opaque. The loading picture further down is opaque at once.
  EXPECT_LT(home->bgImg->color.a, 0.5f) << "the home picture fades in";
  RunFor(1.1f);
  EXPECT_EQ(home->bgImg->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

  Enter("LoadHomeScene");
  LoadPanel* loading = Panel<LoadPanel>();
  ASSERT_NE(loading, nullptr);
  AnswerWithTheDefault(CustomizeImgIndex::LoadPanel);
  ASSERT_NE(PixelsOf(*loading->bgImg), nullptr);
  EXPECT_TRUE(*PixelsOf(*loading->bgImg) == defaults[1]->texture->rgba) << "the loading picture";
  EXPECT_EQ(loading->bgImg->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  const engine::ui::PictureId firstVisit = loading->bgImg->Picture();

  FinishLoading();
  // The home screen asks for its picture again on this second visit. It is answered so that only
  // the loading screen is waiting when the next answer is given.
  AnswerWithTheDefault(CustomizeImgIndex::MainPanel);
  Enter("LoadHomeScene");
  AnswerWithTheDefault(CustomizeImgIndex::LoadPanel);
  // The same id on the second visit means that the picture registered on the first one was used
  // again.
  EXPECT_EQ(Panel<LoadPanel>()->bgImg->Picture(), firstVisit) << "a default picture shown again is not copied again";
}

}  // namespace
