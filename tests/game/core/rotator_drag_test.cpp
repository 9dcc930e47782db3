// Turning the tower by dragging: scripted touches through the input layer on
// a bare tower (no rows), 1000 px wide screen, 100 degrees per screen width.
#include <cmath>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/touch_script.h"
#include "game/core/ball.h"
#include "game/core/rotator.h"
#include "game/core/rotator_input.h"
#include "tests/support/event_log.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::TouchScript;
using testsupport::EventLog;
using Velt::Core::Rotator;

class RotatorDragTest : public testsupport::RuntimeTest {
 protected:
  RotatorDragTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(1000, 2000);
    engine::EventSystem::SetPointerOverQuery([this](int) { return fingerOverInterface; });
    engine::Resources::Register("Test/Nothing", {{"name", "Nothing"}});
    events = engine::CreateObject("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::SceneObject* object = engine::CreateObject("Tower");
    tower = object->AddComponent<Rotator>();
    tower->_rotatorSpeed = 100.0f;
    tower->_startSet = tower->_finishSet = tower->_pilar = engine::TemplateRef{"Test/Nothing"};
    tower->_obsData = std::make_shared<Velt::Core::ObstacleVariantData>();
    tower->_obsData->_obstacleEasyList = {engine::TemplateRef{"Test/Nothing"}};
    object->AddComponent<Velt::Core::RotatorInput>();
    Frames(1);
  }
  ~RotatorDragTest() override {
    engine::EventSystem::SetPointerOverQuery(nullptr);
    engine::Screen::SetSize(1080, 1920);
    engine::Input::Reset();
  }

  void Play(const TouchScript& script) {
    engine::Input::Play(script);
    Frames(static_cast<int>(script.Frames().size()));
  }
  // The tower's turn in degrees, -180..180.
  float Yaw() const {
    const engine::Vec3 x = tower->GetTransform().Rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
  }
  // One committed drag of `pixels` to the right, starting at x = 100.
  void Drag(float pixels, int moves) { Play(TouchScript().Press({100, 1000}).MoveBy({pixels, 0}, moves).Release()); }

  engine::SceneObject* events = nullptr;
  Rotator* tower = nullptr;
  bool fingerOverInterface = false;
};

TEST_F(RotatorDragTest, ADragTurnsTheTowerOneFrameLateAndTheNextContinuesFromItsEnd) {
  EventLog<> playing(Rotator::OnPlaying);
  engine::Input::Play(TouchScript().Press({100, 1000}).MoveBy({200, 0}, 2).Wait(5).Release());
  Frames(1);
  EXPECT_EQ(playing.Count(), 0u) << "a touch alone does not start play";
  EXPECT_FLOAT_EQ(tower->_startX, 0.1f);

  Frames(2);  // to x = 0.3 in two moves
  EXPECT_EQ(playing.Count(), 1u);
  EXPECT_NEAR(tower->_deltaX, 0.2f, 1e-5f);
  EXPECT_NEAR(Yaw(), -10.0f, 1e-3f) << "the turn of the first move; a drag to the right lowers the angle";

  // A resting finger makes no rotation steps.
  Frames(5);
  EXPECT_NEAR(tower->_deltaAngle, -20.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), -10.0f, 1e-3f);

  Frames(1);
  EXPECT_NEAR(tower->_angle, -20.0f, 1e-3f);
  EXPECT_EQ(tower->_deltaX, 0.0f);
  EXPECT_EQ(tower->_startX, 0.0f);

  // The next drag starts from the committed turn.
  Drag(100, 2);  // 0.1 of the width
  EXPECT_NEAR(tower->_angle, -30.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), -25.0f, 1e-3f);
  EXPECT_EQ(playing.Count(), 1u) << "once per level";
  EXPECT_TRUE(tower->_isPlaying);
}

TEST_F(RotatorDragTest, ADragThatEndsOffTheGameIsNotCommitted) {
  struct Case {
    const char* name;
    bool endOverInterface;  // else the system cancels the touch
  };
  for (const Case& c : {Case{"lifted over an interface element", true}, Case{"cancelled", false}}) {
    SCOPED_TRACE(c.name);
    tower->_angle = tower->_deltaAngle = tower->_deltaX = 0.0f;
    tower->GetTransform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Drag(200, 2);
    ASSERT_NEAR(tower->_angle, -20.0f, 1e-3f);

    TouchScript drag = TouchScript().Press({100, 1000}).MoveBy({200, 0}, 2);
    engine::Input::Play(c.endOverInterface ? drag.Release() : drag.Cancel());
    Frames(3);
    fingerOverInterface = c.endOverInterface;
    Frames(1);
    fingerOverInterface = false;
    Frames(3);
    EXPECT_NEAR(tower->_angle, -20.0f, 1e-3f) << "the previous commit stands";
    EXPECT_NEAR(tower->_deltaX, 0.2f, 1e-5f) << "the last drag value is kept";
    EXPECT_NEAR(Yaw(), -30.0f, 1e-3f) << "left where the drag put it";

    // The next drag's second move shows the committed turn plus its own offset.
    engine::Input::Play(TouchScript().Press({500, 1000}).MoveBy({50, 0}, 2).Release());
    Frames(3);
    EXPECT_NEAR(Yaw(), -22.5f, 1e-3f);
    Frames(1);
  }
}

TEST_F(RotatorDragTest, ASecondFingerStopsEverythingEvenTheRelease) {
  engine::Input::Play(TouchScript(0).Press({100, 1000}).MoveBy({100, 0}, 1).MoveBy({300, 0}, 2).Release());
  engine::Input::Play(TouchScript(1).Wait(2).Press({800, 1000}).Wait(4).Release());
  Frames(2);
  ASSERT_NEAR(tower->_deltaX, 0.1f, 1e-5f);
  const float yawBefore = Yaw();
  Frames(4);
  EXPECT_NEAR(tower->_deltaX, 0.1f, 1e-5f) << "moves with two fingers down do nothing";
  EXPECT_EQ(tower->_angle, 0.0f) << "nor does a release";
  EXPECT_NEAR(Yaw(), yawBefore, 1e-3f);
}

TEST_F(RotatorDragTest, NothingTurnsWithoutAnEventSystemOrAfterTheBallDied) {
  EventLog<> playing(Rotator::OnPlaying);
  events->SetActive(false);
  Drag(300, 3);
  EXPECT_EQ(playing.Count(), 0u);
  EXPECT_EQ(tower->_startX, 0.0f);
  EXPECT_EQ(tower->_angle, 0.0f);

  events->SetActive(true);
  Drag(300, 3);
  ASSERT_NEAR(tower->_angle, -30.0f, 1e-3f);
  const float yaw = Yaw();
  Velt::Core::Ball::OnPlayerDeath.Raise();
  EXPECT_FALSE(tower->_rotatorInputEnabled);
  Drag(300, 3);
  EXPECT_NEAR(tower->_angle, -30.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);

  tower->EnableRotatorInput();
  Drag(300, 3);
  EXPECT_NEAR(tower->_angle, -60.0f, 1e-3f);
}

}  // namespace
