// The phone buzzes at the moments of play, through the host layer's short
// vibration: a ring passed and broken, a ring smashed in power mode, the
// ball's death; and never while the sound switch is off.
#include "game/audio/game_buzz.h"

#include "engine/platform/host_scripted.h"
#include "game/audio/audio_switches.h"
#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::EventLog;
using testsupport::PieceKind;
using Velt::Core::Ball;
using Velt::Core::GroundSet;

class GameBuzzTest : public testsupport::RingSceneTest {
 protected:
  size_t Buzzes() const { return host.ParametersOf("onVibrateShort").size(); }

  engine::ScriptedHost host;
  engine::ScopedHost installed{host};
};

enum class Moment { RingPassed, RingSmashed, Death };

struct Case {
  const char* name;
  Moment moment;
  bool soundOn;
};

TEST_F(GameBuzzTest, EachMomentBuzzesOnceAndTheSoundSwitchSilencesIt) {
  const Case cases[] = {
      {"a ring passed", Moment::RingPassed, true},
      {"a ring smashed", Moment::RingSmashed, true},
      {"the death", Moment::Death, true},
      {"a ring passed, sound off", Moment::RingPassed, false},
      {"a ring smashed, sound off", Moment::RingSmashed, false},
      {"the death, sound off", Moment::Death, false},
  };
  auto* switches = engine::CreateObject("Switches")->AddComponent<AudioSwitches>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.soundOn ? switches->SoundOn() : switches->SoundOff();
    Ball* ball = MakeBall(3.0f);
    // Passed: the ball drops through the gap beside a lone piece. Smashed:
    // it plunges onto a safe piece. Death: it drops onto glass.
    const PieceKind kind = c.moment == Moment::Death ? PieceKind::Danger : PieceKind::Safe;
    GroundSet* ring = MakeRing(c.name, 0.0f, {{kind, c.moment == Moment::RingPassed ? 270.0f : 90.0f}});
    EventLog<> deaths(Ball::OnPlayerDeath);
    Frames(1, kStep);
    if (c.moment == Moment::RingSmashed) ball->_rb->SetVelocity({0.0f, -ball->_minVelocityPower - 1.0f, 0.0f});
    const size_t before = Buzzes();
    ASSERT_TRUE(FramesUntil([&] { return ring->_isDestroy || deaths.Count() > 0; }, 150, kStep));
    Frames(30, kStep);  // the ball falls on, bounces off the smash: nothing more buzzes
    EXPECT_EQ(Buzzes() - before, c.soundOn ? 1u : 0u);
    engine::Destroy(&ball->Owner());
    engine::Destroy(&ring->Owner());
    Frames(1, kStep);
  }
}

}  // namespace
