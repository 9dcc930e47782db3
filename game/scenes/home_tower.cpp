#include "game/scenes/home_tower.h"

#include "engine/render/mesh_renderer.h"

ENGINE_REGISTER_COMPONENT(HomeTower)

namespace {

// Runs before the new objects' components are created: a switched-off
// component gets its creation step (a piece's shape still builds its mesh)
// but is never enabled, started or updated.
void KeepOnlyRenderers(engine::SceneObject& object) {
  for (const auto& component : object.Components())
    if (!dynamic_cast<engine::RendererComponent*>(component.get())) component->SetEnabled(false);
  for (engine::SceneObject* child : object.Children()) KeepOnlyRenderers(*child);
}

}  // namespace

void HomeTower::Describe(engine::TypeBuilder<HomeTower>& t) {
  t.Field("_rings", &HomeTower::_rings)
      .Field("_pilar", &HomeTower::_pilar)
      .Field("_pieceMaterial", &HomeTower::_pieceMaterial)
      .Field("_spaceBetweenObstacle", &HomeTower::_spaceBetweenObstacle)
      .Field("_rowTurn", &HomeTower::_rowTurn)
      .Field("_turnSpeed", &HomeTower::_turnSpeed);
}

void HomeTower::OnStart() {
  for (size_t row = 0; row < _rings.size(); ++row) SpawnRow(_rings[row], static_cast<int>(row));
  SpawnPilar();
}

void HomeTower::SpawnRow(const engine::TemplateRef& ring, int row) {
  engine::SceneObject* set = ring.Instantiate(&Owner(), [&](engine::SceneObject& placed) {
    placed.GetTransform().SetLocalPosition({0.0f, -static_cast<float>(row) * _spaceBetweenObstacle, 0.0f});
    placed.GetTransform().SetLocalRotation(engine::QuatFromEuler({0.0f, static_cast<float>(row) * _rowTurn, 0.0f}));
    KeepOnlyRenderers(placed);
  });
  if (!set || !_pieceMaterial) return;
  // Safe pieces carry the "Ground" tag; danger and finish pieces keep theirs.
  for (engine::MeshRenderer* renderer : set->GetComponentsInChildren<engine::MeshRenderer>())
    if (renderer->Owner().CompareTag("Ground")) renderer->SetSharedMaterial(_pieceMaterial);
}

// The column runs from just above the top ring to below the last one; its
// mesh is two units tall, so its scale is half the length.
void HomeTower::SpawnPilar() {
  const float top = 1.0f;
  const float bottom = -static_cast<float>(_rings.size()) * _spaceBetweenObstacle;
  _pilar.Instantiate(&Owner(), [&](engine::SceneObject& pillar) {
    pillar.GetTransform().SetLocalPosition({0.0f, (top + bottom) * 0.5f, 0.0f});
    pillar.GetTransform().SetLocalScale({1.0f, (top - bottom) * 0.5f, 1.0f});
    KeepOnlyRenderers(pillar);
  });
}

void HomeTower::OnUpdate() {
  _angle += _turnSpeed * engine::Time::DeltaTime();
  if (_angle >= 360.0f) _angle -= 360.0f;
  GetTransform().SetLocalRotation(engine::QuatFromEuler({0.0f, _angle, 0.0f}));
}
