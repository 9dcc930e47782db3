// Turning the tower by dragging: scripted touches through the input layer on
// a bare tower (no rows), a 720 px wide screen and the game's 360 degrees
// per screen width, so a pixel of drag is half a degree of turn.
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

// Each test scripts touches, plays them through the input layer frame by frame, and then compares
// two views of the tower. One is the turn it visibly shows, read back from its transform by Yaw.
// The other is the state the drag keeps: _startX, _deltaX, _deltaAngle and the committed _angle.
// During a drag only the shown turn has to follow the finger, and _angle catches up at a release
// that counts. Frame counts therefore matter: the tests stop at exact frames of a script to look
// at the state between press, moves and lift.
constexpr float kDragScreenWidth = 720.0f;
// 360 / 720 = 0.5 degrees a pixel. It has to agree with the _rotatorSpeed and the screen width the
// fixture sets, or every expected angle is off.
constexpr float kDegreesPerDragPixel = 360.0f / kDragScreenWidth;

// Brings an angle into -180 up to but not including 180, so turns that differ by whole circles
// compare as equal. Yaw wraps while _angle keeps adding up: a 500 px drag commits -250 degrees but
// is read back as 110, and the difference of 360 becomes 0 here.
float WrapDragDegrees(float degrees) {
  float w = std::fmod(degrees + 180.0f, 360.0f);
  // fmod keeps the sign of its first argument: -190 gives -10 after the shift, which is lifted to
  // 350 and returned as 170.
  if (w < 0.0f) w += 360.0f;
  return w - 180.0f;
}

class RotatorDragTest : public testsupport::RuntimeTest {
 protected:
  RotatorDragTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(static_cast<int>(kDragScreenWidth), 1280);
    // The query reads the member on each call, so a test can put the finger over the interface for
    // a single frame by flipping the flag.
    engine::EventSystem::SetPointerOverQuery([this](int) { return fingerOverInterface; });
    engine::Resources::Register("Test/Nothing", {{"name", "Nothing"}});
    events = engine::CreateObject("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::SceneObject* object = engine::CreateObject("Tower");
    tower = object->AddComponent<Rotator>();
    tower->_rotatorSpeed = 360.0f;
    tower->_startSet = tower->_finishSet = tower->_pilar = engine::TemplateRef{"Test/Nothing"};
    tower->_obsData = std::make_shared<Velt::Core::ObstacleVariantData>();
    tower->_obsData->_obstacleEasyList = {engine::TemplateRef{"Test/Nothing"}};
    object->AddComponent<Velt::Core::RotatorInput>();
    Frames(1);
  }
  // The query captures this fixture, so it must be cleared before the fixture goes. Screen and
  // input are static state too and would carry over into the next test.
  ~RotatorDragTest() override {
    engine::EventSystem::SetPointerOverQuery(nullptr);
    engine::Screen::SetSize(1080, 1920);
    engine::Input::Reset();
  }

  void Play(const TouchScript& script) {
    // Runs exactly as many frames as the script holds, so the last event, usually the lift, has
    // been handled on return.
    engine::Input::Play(script);
    Frames(static_cast<int>(script.Frames().size()));
  }
  // The tower's turn in degrees, -180..180.
  float Yaw() const {
    // A turn by t about the y axis takes the x axis to (cos t, 0, -sin t), hence the negated z. At
    // -20 degrees the axis is about (0.94, 0, 0.34), and atan2(-0.34, 0.94) gives -20 again.
    const engine::Vec3 x = tower->GetTransform().Rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
  }
  // One committed drag of `pixels` to the right, starting at x = 100.
  void Drag(float pixels, int moves) { Play(TouchScript().Press({100, 640}).MoveBy({pixels, 0}, moves).Release()); }

  engine::SceneObject* events = nullptr;
  Rotator* tower = nullptr;
  bool fingerOverInterface = false;
};

// The turn follows the finger one to one: after every frame the tower is
// turned by exactly the distance the finger has moved since it went down
// (a drag to the right lowers the angle), and the lift commits the whole
// distance, however the drag was paced.
TEST_F(RotatorDragTest, EveryDragTurnsTheTowerByTheDistanceMovedInTheFrameItMoves) {
  struct Case {
    const char* why;
    TouchScript script;  // pressed at x = 100
    float pixels;        // the finger's whole move
  };
  // The cases run one after another on the same tower without a reset, so each also proves that a
  // drag starts cleanly from the turn the earlier ones left.
  const Case cases[] = {
      {"slow: a pixel a frame", TouchScript().Press({100, 640}).MoveBy({40, 0}, 40).Release(), 40},
      {"slow with rests between moves",
       TouchScript().Press({100, 640}).MoveBy({10, 0}, 2).Wait(3).MoveBy({30, 0}, 3).Wait(2).Release(), 40},
      {"fast: two frames", TouchScript().Press({100, 640}).MoveBy({40, 0}, 2).Release(), 40},
      {"fastest: one move, then the lift", TouchScript().Press({100, 640}).MoveBy({40, 0}, 1).Release(), 40},
      {"a move and the lift in one frame", TouchScript().Press({100, 640}).MoveByAndRelease({40, 0}), 40},
      {"moves that end in a flick", TouchScript().Press({100, 640}).MoveBy({20, 0}, 2).MoveByAndRelease({20, 0}), 40},
      {"long and fast: most of the screen in three frames",
       TouchScript().Press({100, 640}).MoveBy({500, 0}, 3).Release(), 500},
      {"to the left", TouchScript().Press({600, 640}).MoveBy({-40, 0}, 2).Release(), -40},
      {"there and back", TouchScript().Press({100, 640}).MoveBy({60, 0}, 3).MoveBy({-60, 0}, 3).Release(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const float committed = tower->_angle;
    engine::Input::Play(c.script);
    float startX = 0.0f, fingerX = 0.0f;
    for (size_t f = 0; f < c.script.Frames().size(); ++f) {
      // The script is read alongside the playback. The last event of a frame decides where the
      // finger is, and a frame without events leaves it where it was.
      for (const TouchScript::Event& e : c.script.Frames()[f]) {
        fingerX = e.position.x;
        if (f == 0) startX = fingerX;
      }
      Frames(1);
      const float wanted = committed - (fingerX - startX) * kDegreesPerDragPixel;
      EXPECT_NEAR(WrapDragDegrees(Yaw() - wanted), 0.0f, 1e-3f) << "frame " << f << ", finger at " << fingerX;
    }
    // Compared without wrapping, because the commit holds the full distance: 500 px must add -250,
    // not 110.
    EXPECT_NEAR(tower->_angle - committed, -c.pixels * kDegreesPerDragPixel, 1e-3f) << "the whole move is committed";
    EXPECT_EQ(tower->_deltaX, 0.0f);

    // The next drag turns on from where this one left the tower: nothing
    // of this one jumps in at the next touch.
    const float before = Yaw();
    // Five frames: the press, two rests, the move and the lift. The first three must not turn the
    // tower; the last two turn it by 10 px, or -5 degrees.
    engine::Input::Play(TouchScript().Press({300, 640}).Wait(2).MoveBy({10, 0}, 1).Release());
    Frames(3);
    EXPECT_NEAR(WrapDragDegrees(Yaw() - before), 0.0f, 1e-3f) << "a touch alone does not turn";
    Frames(2);
    EXPECT_NEAR(WrapDragDegrees(Yaw() - (before - 10 * kDegreesPerDragPixel)), 0.0f, 1e-3f);
  }
}

TEST_F(RotatorDragTest, PlayStartsAtTheFirstMoveAndARestingFingerKeepsTheTurn) {
  EventLog<> playing(Rotator::OnPlaying);
  // Nine frames: one press, two moves, five rests and the lift. The Frames calls below stop after
  // each of these stages.
  engine::Input::Play(TouchScript().Press({100, 640}).MoveBy({40, 0}, 2).Wait(5).Release());
  Frames(1);
  EXPECT_EQ(playing.Count(), 0u) << "a touch alone does not start play";
  EXPECT_FLOAT_EQ(tower->_startX, 100.0f / kDragScreenWidth);

  Frames(2);
  EXPECT_EQ(playing.Count(), 1u);
  // Positions are kept as fractions of the screen width: 40 / 720 is about 0.056, and times 360
  // that is the 20 degrees of the next check, negated for a drag to the right.
  EXPECT_NEAR(tower->_deltaX, 40.0f / kDragScreenWidth, 1e-5f);
  EXPECT_NEAR(tower->_deltaAngle, -20.0f, 1e-3f);
  Frames(5);
  EXPECT_NEAR(Yaw(), -20.0f, 1e-3f) << "a resting finger makes no rotation steps";
  Frames(1);
  EXPECT_NEAR(tower->_angle, -20.0f, 1e-3f);
  EXPECT_EQ(tower->_startX, 0.0f);

  Drag(20, 2);
  EXPECT_EQ(playing.Count(), 1u) << "once per level";
  EXPECT_TRUE(tower->_isPlaying);

  Play(TouchScript().Tap({300, 640}));
  EXPECT_NEAR(tower->_angle, -30.0f, 1e-3f) << "a tap neither turns nor commits anything new";
}

TEST_F(RotatorDragTest, ADragThatEndsOffTheGameIsNotCommitted) {
  struct Case {
    const char* name;
    bool endOverInterface;  // else the system cancels the touch
  };
  for (const Case& c : {Case{"lifted over an interface element", true}, Case{"cancelled", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases expect absolute angles, so the kept values and the transform have to go back to
    // zero together.
    tower->_angle = tower->_deltaAngle = tower->_deltaX = 0.0f;
    tower->GetTransform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Drag(40, 2);
    ASSERT_NEAR(tower->_angle, -20.0f, 1e-3f);

    TouchScript drag = TouchScript().Press({100, 640}).MoveBy({40, 0}, 2);
    engine::Input::Play(c.endOverInterface ? drag.Release() : drag.Cancel());
    Frames(3);
    // The press and both moves took the three frames before. The flag is up only for the fourth,
    // so just the lift counts as over the interface.
    fingerOverInterface = c.endOverInterface;
    Frames(1);
    fingerOverInterface = false;
    Frames(3);
    EXPECT_NEAR(tower->_angle, -20.0f, 1e-3f) << "the previous commit stands";
    EXPECT_NEAR(tower->_deltaX, 40.0f / kDragScreenWidth, 1e-5f) << "the last drag value is kept";
    EXPECT_NEAR(Yaw(), -40.0f, 1e-3f) << "left where the drag put it";

    // The next drag's first move shows the committed turn plus its own offset.
    engine::Input::Play(TouchScript().Press({500, 640}).MoveBy({10, 0}, 2).Release());
    Frames(2);
    // The press and the first 5 px of the move have played: -20 committed and -2.5 of its own. The
    // 20 degrees of the abandoned drag drop out.
    EXPECT_NEAR(Yaw(), -22.5f, 1e-3f);
    Frames(2);
  }
}

TEST_F(RotatorDragTest, ASecondFingerStopsEverythingEvenTheRelease) {
  engine::Input::Play(TouchScript(0).Press({100, 640}).MoveBy({20, 0}, 1).MoveBy({60, 0}, 2).Release());
  // The second finger lands in the third frame, after the first 20 px move, and stays down past
  // the first finger's lift in the fifth.
  engine::Input::Play(TouchScript(1).Wait(2).Press({600, 640}).Wait(4).Release());
  Frames(2);
  ASSERT_NEAR(tower->_deltaX, 20.0f / kDragScreenWidth, 1e-5f);
  const float yawBefore = Yaw();
  EXPECT_NEAR(yawBefore, -10.0f, 1e-3f);
  // Frames three to six hold the remaining 60 px and the first finger's lift, all with the second
  // finger still down.
  Frames(4);
  EXPECT_NEAR(tower->_deltaX, 20.0f / kDragScreenWidth, 1e-5f) << "moves with two fingers down do nothing";
  EXPECT_EQ(tower->_angle, 0.0f) << "nor does a release";
  EXPECT_NEAR(Yaw(), yawBefore, 1e-3f);
}

TEST_F(RotatorDragTest, NothingTurnsWithoutAnEventSystemOrAfterTheBallDied) {
  EventLog<> playing(Rotator::OnPlaying);
  events->SetActive(false);
  Drag(60, 3);
  EXPECT_EQ(playing.Count(), 0u);
  EXPECT_EQ(tower->_startX, 0.0f);
  EXPECT_EQ(tower->_angle, 0.0f);

  events->SetActive(true);
  Drag(60, 3);
  ASSERT_NEAR(tower->_angle, -30.0f, 1e-3f);
  const float yaw = Yaw();
  Velt::Core::Ball::OnPlayerDeath.Raise();
  EXPECT_FALSE(tower->_rotatorInputEnabled);
  Drag(60, 3);
  // A move and lift in one frame is tried as well, since it leaves no separate move frame in which
  // the input could be refused.
  Play(TouchScript().Press({100, 640}).MoveByAndRelease({60, 0}));
  EXPECT_NEAR(tower->_angle, -30.0f, 1e-3f);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);

  tower->EnableRotatorInput();
  Drag(60, 3);
  // -30 and another -30: the drags made while input was off left nothing behind to be committed
  // now.
  EXPECT_NEAR(tower->_angle, -60.0f, 1e-3f);
}

}  // namespace
