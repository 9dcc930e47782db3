/*
 * Prepares a nine-grid cell's prize picture at scale 0 and reveals it with a real-time scale
 * tween. InitItem needs `type` and `state` set beforehand and the cell already placed under its
 * panel, which supplies the sprite.
 */
#include "game/ninegrid/gird_img.h"

#include <cassert>

#include "engine/tween/tweens.h"
#include "game/ninegrid/gird_box.h"
#include "game/ninegrid/gird_panel.h"

ENGINE_REGISTER_COMPONENT(GirdImg)

void GirdImg::Describe(engine::TypeBuilder<GirdImg>& t) {
  t.Field("id", &GirdImg::id)
      .Field("type", &GirdImg::type)
      .Field("state", &GirdImg::state)
      .Field("reward", &GirdImg::reward);
}

void GirdImg::InitItem() {
  assert(reward && "a nine-grid cell needs its prize picture");
  const GirdPanel* panel = Owner().GetComponentInParent<GirdPanel>();
  assert(panel && "a nine-grid cell lives under its panel");
  reward->SetSprite(panel->GetImg(type));
  reward->Owner().GetTransform().SetLocalScale(engine::Vec3(0.0f));
  // Comes after the scale is zeroed, so a box opened earlier plays its reveal again.
  if (state == kGirdOpened) ShowImg();
}

void GirdImg::ShowImg() {
  // A tween whose picture is destroyed (the panel closed meanwhile) ends by itself.
  engine::Tweens::Scale(engine::Ref<engine::SceneObject>(&reward->Owner()), 1.0f, kShowSeconds).SetRealTime(true);
}
