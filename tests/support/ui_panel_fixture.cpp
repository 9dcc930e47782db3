/*
 * Drives interface panels from both sides: touches go in through scripted input, and the host's
 * replies are injected as messages to a receiver object made for each test. Each helper then runs
 * a frame or two, so its effect can be checked on return. Settings live in memory, and the state
 * shared between tests is reset at both ends.
 */
#include "tests/support/ui_panel_fixture.h"

#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/input/touch_script.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "game/localisation/language_manager.h"
#include "game/progress/brawn_manager.h"

namespace testsupport {
namespace {

void ResetSharedState() {
  engine::Input::Reset();
  engine::ui::UiInput::Reset();
  engine::Tweens::Reset();
  BrawnManager::ResetInstance();
  LanguageManager::mLanguage = Language::English;
}

}  // namespace

PanelTest::PanelTest() {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  // The source reads `now` at each call, so a test can move the clock midway. It captures this
  // fixture, which is why the destructor must uninstall it.
  engine::SetLocalNowSource([this] { return now; });
  ResetSharedState();
  receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
  // The picture slots of the start, loading and home screens; a test puts a
  // picture in a slot when it wants the native layer to answer with one.
  receiver->customizeImgArr.assign(3, nullptr);
}

PanelTest::~PanelTest() {
  ResetSharedState();
  engine::ResetLocalNowSource();
  engine::InstallSettings(nullptr);
}

// EXPECT_TRUE records a failure but does not stop the test, hence the explicit return of (-1, -1)
// before either pointer is used.
engine::Vec2 PanelTest::ScreenCentre(engine::SceneObject& element) {
  auto* rect = element.GetComponent<engine::ui::RectTransform>();
  auto* canvas = element.GetComponentInParent<engine::ui::Canvas>();
  EXPECT_TRUE(rect && canvas) << element.Name() << " is not an interface element on a canvas";
  if (!rect || !canvas) return engine::Vec2(-1.0f);
  return canvas->CanvasToScreen(rect->CanvasCenter());
}

void PanelTest::TapAt(engine::Vec2 screenPoint) {
  engine::Input::Play(engine::TouchScript().Press(screenPoint).Release());
  Frames(2);
}

void PanelTest::Tap(const engine::ui::Button& button) { TapAt(ScreenCentre(button.Owner())); }

// The script ends with no release, so the touch stays down until Lift().
void PanelTest::PressAndHold(const engine::ui::Button& button) {
  engine::Input::Play(engine::TouchScript().Press(ScreenCentre(button.Owner())));
  Frames(1);
}

void PanelTest::Lift() {
  engine::Input::Play(engine::TouchScript().Release());
  Frames(1);
}

void PanelTest::AnswerVideo(bool watched) {
  // The host names the reward it paid out; an empty text is not a reward.
  host.Inject(watched ? "callMsg" : "callFail", watched ? "reward" : "");
  Frames(1);
}

// Slots count from 1: slot 2 clears index 1 and sends "2_Vmr_". Slot 0 or 4 makes at() throw while
// the array has its three entries.
void PanelTest::AnswerNoPicture(int slot) {
  receiver->customizeImgArr.at(static_cast<size_t>(slot) - 1) = nullptr;
  host.Inject("callImgArr", std::to_string(slot) + "_Vmr_");
  Frames(1);
}

void PanelTest::AnswerPicture(int slot) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = picture->height = 2;
  // 2 x 2 pixels of 4 bytes: 16 bytes of 255, opaque white.
  picture->rgba.assign(2 * 2 * 4, 255);
  // The sprite is in its slot before the message goes out, so it is there when the answer is
  // handled.
  receiver->customizeImgArr.at(static_cast<size_t>(slot) - 1) = engine::MakeWholeSprite(picture, "test picture");
  host.Inject("callImgArr", std::to_string(slot) + "_Vmr_");
  Frames(1);
}

void PanelTest::SendChannel(const std::string& json) {
  host.Inject("callChannel", json);
  Frames(1);
}

}  // namespace testsupport
