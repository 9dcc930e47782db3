#pragma once
// The tower: builds the level's rows on its first frame and turns about its
// vertical axis under the player's drag.
//
// The drag is one to one: each move turns the tower at once, in the frame
// the finger moved, by the whole distance from where the drag began
// (degrees = viewport dx x `_rotatorSpeed`), and a move that ends in a lift
// counts before the lift commits the turn (RotatorInput). A drag that ends
// over an interface element or is cancelled is not committed: the next drag
// turns from the last committed angle.
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "game/core/game_data.h"
#include "game/core/obstacle_variant_data.h"

namespace Velt::Core {

class Rotator : public engine::Component {
 public:
  float _rotatorSpeed = 0.0f;
  // The angle settled by the last release; a new drag starts from it.
  float _angle = 0.0f;
  engine::TemplateRef _startSet;
  engine::TemplateRef _finishSet;
  engine::TemplateRef _pilar;
  std::shared_ptr<ObstacleVariantData> _obsData;
  // Overwritten by CalculateDifficulty, so a configured value does not last past generation.
  int _obstacleCount = 5;
  float _spaceBetweenObstacle = 3.0f;
  std::shared_ptr<GameData> _data;
  float _deltaAngle = 0.0f;
  float _startX = 0.0f;
  float _currentX = 0.0f;
  float _deltaX = 0.0f;
  // Set by the first TouchHold and not cleared in this class, so OnPlaying is raised once per
  // tower.
  bool _isPlaying = false;
  bool _rotatorInputEnabled = true;
  engine::Vec3 _finishPosition{0.0f};
  engine::Ref<engine::Camera> _mainCam;
  std::vector<engine::TemplateRef> _obstacleList;

  // Static: subscribers hear every Rotator and need no instance.
  static inline engine::Event<> OnPlaying;
  static inline engine::Event<engine::Vec3> OnFinishPositionCalculated;

  static void Describe(engine::TypeBuilder<Rotator>& t);

  void TouchPressed();
  void TouchHold();
  void TouchRelease();
  void EnableRotatorInput() { _rotatorInputEnabled = true; }
  void DisableRotatorInput() { _rotatorInputEnabled = false; }

  void GenerateLevel();
  void Reset();
  void CalculateDifficulty();
  void SpawnObstacle();
  void SpawnPilar();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  float PointerViewportX() const;
};

}  // namespace Velt::Core
