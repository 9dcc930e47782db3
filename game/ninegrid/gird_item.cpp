/*
 * The first set-up and later state changes both go through UpdateState, so the held state and the
 * cover are set in one place.
 */
#include "game/ninegrid/gird_item.h"

#include "game/ninegrid/gird_box.h"

ENGINE_REGISTER_COMPONENT(GirdItem)

void GirdItem::Describe(engine::TypeBuilder<GirdItem>& t) {
  t.Field("id", &GirdItem::id).Field("state", &GirdItem::state).Field("box", &GirdItem::box);
}

void GirdItem::InitItem() { UpdateState(state); }

void GirdItem::UpdateState(int value) {
  state = value;
  if (value != kGirdClosed && value != kGirdOpened) return;
  if (box) box->SetActive(value == kGirdClosed);
}
