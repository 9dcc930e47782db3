// The input phase of the runtime's frame: Step alone takes the touch
// snapshot and hands it to the interface, before any component reads it.
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;

std::vector<std::string> g_journal;

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

// Notes the first touch as each update sees it, and whether gameplay input
// would be told it is on the interface.
class TouchReader : public engine::Component {
 protected:
  void OnUpdate() override {
    if (Input::TouchCount() == 0) return;
    const engine::Touch touch = Input::GetTouch(0);
    const auto* events = engine::EventSystem::Current();
    const bool overInterface = events && events->IsPointerOverInterface(touch.fingerId);
    g_journal.push_back(std::string("update:") + PhaseName(touch.phase) + (overInterface ? ":interface" : ""));
  }
};

// A 100 x 100 button in the middle of the 1000 x 500 screen, an event
// system, and a component reading the touches; frames are bare Steps.
class InputFrameTest : public uitest::UiTest {
 protected:
  InputFrameTest() {
    g_journal.clear();
    Input::Reset();
    engine::SceneObject& buttonObject = Element("Button", {})->Owner();
    buttonObject.AddComponent<engine::ui::Image>();
    auto* button = buttonObject.AddComponent<engine::ui::Button>();
    button->onDown.Subscribe([] { g_journal.push_back("down"); });
    button->onClick.Subscribe([] { g_journal.push_back("click"); });
    runtime.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    runtime.CreateObject("Reader")->AddComponent<TouchReader>();
    Frames(1);
    g_journal.clear();
  }
  ~InputFrameTest() override {
    Input::Reset();
    engine::EventSystem::SetPointerOverQuery(nullptr);
  }

  // Runs one frame and returns what it noted.
  std::vector<std::string> NextFrame() {
    g_journal.clear();
    Frames(1);
    return g_journal;
  }

  static constexpr engine::Vec2 kOnButton{500.0f, 250.0f};
  static constexpr engine::Vec2 kBesideIt{800.0f, 250.0f};
};

using Notes = std::vector<std::string>;

TEST_F(InputFrameTest, ATouchFedBetweenFramesIsSeenInTheNextStepOnceAsBegan) {
  Input::FeedTouchDown(0, kOnButton);
  EXPECT_EQ(NextFrame(), (Notes{"down", "update:began:interface"})) << "the button hears it before any update reads it";
  EXPECT_EQ(NextFrame(), (Notes{"update:stationary:interface"})) << "began once";
  Input::FeedTouchUp(0, kOnButton);
  EXPECT_EQ(NextFrame(), (Notes{"click", "update:ended:interface"}));
  EXPECT_EQ(NextFrame(), Notes{}) << "the lifted finger is gone";
}

TEST_F(InputFrameTest, AScriptedTapBesideTheButtonIsGameplayInput) {
  Input::Play(engine::TouchScript().Press(kBesideIt).Release());
  EXPECT_EQ(NextFrame(), (Notes{"update:began"}));
  EXPECT_EQ(NextFrame(), (Notes{"update:ended"}));
  EXPECT_FALSE(Input::IsPlayingScripts());
}

}  // namespace
