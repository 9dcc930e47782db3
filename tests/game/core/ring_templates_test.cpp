// The authored ring sets: what a player meets in each list. Every ring
// leaves a gap the ball fits through, its pieces do not overlap, each slot
// of a piece carries its trigger zone, and no ring carries more glass than
// its list allows. How hard each list plays is measured by the playtest
// (tools/playtest), which the lists are tuned with.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "game/core/obstacle.h"
#include "game/core/obstacle_variant_data.h"
#include "game/core/piece.h"
#include "game/core/ring_piece_shape.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::SceneObject;

constexpr float kSlot = 30.0f;
constexpr float kBallLine = 1.75f;  // the ball's distance from the tower's axis

struct RingReading {
  std::vector<int> coverage = std::vector<int>(720, 0);  // pieces over each half degree
  int dangerSlots = 0;
  std::vector<std::string> faults;

  float WidestGap() const {
    int best = 0;
    for (size_t start = 0; start < coverage.size(); ++start) {
      int run = 0;
      while (run < 720 && coverage[(start + static_cast<size_t>(run)) % 720] == 0) ++run;
      best = std::max(best, run);
    }
    return static_cast<float>(best) * 0.5f;
  }
  bool Overlaps() const {
    for (int c : coverage)
      if (c > 1) return true;
    return false;
  }
};

// Angles as the tower uses them: counter-clockwise from +X seen from above.
float AngleOf(engine::Vec3 direction) { return glm::degrees(std::atan2(-direction.z, direction.x)); }

RingReading Read(SceneObject& ring) {
  RingReading reading;
  for (SceneObject* piece : ring.Children()) {
    const auto* shape = piece->GetComponent<Velt::Core::RingPieceShape>();
    if (!shape) continue;
    const engine::Quat turn = piece->GetTransform().LocalRotation();
    const float middle = AngleOf(turn * engine::Vec3(1, 0, 0));
    // Half-degree cells whose centres the piece covers.
    for (float a = middle - shape->sweep * 0.5f + 0.25f; a < middle + shape->sweep * 0.5f; a += 0.5f)
      ++reading.coverage[static_cast<size_t>(std::lround(std::fmod(a + 720.0f, 360.0f) * 2.0f - 0.5f)) % 720];
    const int slots = static_cast<int>(std::lround(shape->sweep / kSlot));
    if (piece->GetComponent<Velt::Core::Obstacle>()) reading.dangerSlots += slots;

    int zones = 0;
    for (const engine::BoxCollider* box : piece->GetComponents<engine::BoxCollider>()) {
      if (!box->IsTrigger()) continue;
      ++zones;
      const engine::Vec3 centre = box->Center();
      const float offset = AngleOf(centre);
      if (std::fabs(std::hypot(centre.x, centre.z) - kBallLine) > 0.01f || std::fabs(offset) > shape->sweep * 0.5f)
        reading.faults.push_back(piece->Name() + ": a zone lies off the ball's line over the piece");
    }
    // Finish pieces end the level on their set's own trigger and carry none.
    const bool standing = piece->GetComponent<Velt::Core::Obstacle>() || piece->GetComponent<::Piece>();
    if (zones != (standing ? slots : 0))
      reading.faults.push_back(piece->Name() + ": " + std::to_string(zones) + " zones over " + std::to_string(slots) +
                               " slots");
  }
  return reading;
}

class RingTemplatesTest : public testsupport::RuntimeTest {};

TEST_F(RingTemplatesTest, EveryListLeavesAGapAndItsShareOfDanger) {
  const auto data = engine::Resources::LoadAsset<Velt::Core::ObstacleVariantData>("Game/ObstacleVariantData");
  ASSERT_NE(data, nullptr);
  struct List {
    const char* name;
    const std::vector<engine::TemplateRef>& rings;
    int minDanger, maxDanger;
  };
  // Glass kills mostly where the ball drops onto it from the ring above;
  // a ring with more than one piece of it makes the tiers from level 21
  // (39 and 49 rows) a cliff.
  const List lists[] = {{"easy", data->GetEasyList(), 0, 1},
                        {"medium", data->GetMediumList(), 0, 1},
                        {"hard", data->GetHardList(), 0, 1}};
  for (const List& list : lists) {
    EXPECT_GE(list.rings.size(), 6u) << list.name;
    for (const engine::TemplateRef& ref : list.rings) {
      SceneObject* ring = ref.Instantiate();
      ASSERT_NE(ring, nullptr) << ref.path;
      const RingReading reading = Read(*ring);
      // One open slot is wider than the ball seen from the axis (16 degrees).
      EXPECT_GE(reading.WidestGap(), kSlot) << ref.path;
      EXPECT_FALSE(reading.Overlaps()) << ref.path;
      EXPECT_GE(reading.dangerSlots, list.minDanger) << ref.path;
      EXPECT_LE(reading.dangerSlots, list.maxDanger) << ref.path;
      EXPECT_TRUE(reading.faults.empty()) << ref.path << ": " << reading.faults.front();
      runtime.DestroyImmediate(ring);
    }
  }
}

TEST_F(RingTemplatesTest, TheStartRingHasAGapAndTheFinishRingNone) {
  SceneObject* start = engine::Resources::Instantiate("Game/Rings/Start");
  SceneObject* finish = engine::Resources::Instantiate("Game/Rings/Finish");
  ASSERT_TRUE(start && finish);
  const RingReading atStart = Read(*start), atFinish = Read(*finish);
  EXPECT_GE(atStart.WidestGap(), kSlot);
  EXPECT_EQ(atStart.dangerSlots, 0);
  EXPECT_FLOAT_EQ(atFinish.WidestGap(), 0.0f);
  EXPECT_FALSE(atStart.Overlaps() || atFinish.Overlaps());
  EXPECT_TRUE(atStart.faults.empty() && atFinish.faults.empty());
}

}  // namespace
