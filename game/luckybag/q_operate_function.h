#pragma once
// Where the native layer's operate events land in a scene: "Lucky bag rain"
// instantiates the rain template (LBR), "Random props" the lucky-bag
// template (RP), as children of this object; each template's start-up
// component opens its panel. One tapping panel at a time: an event that
// arrives while the lucky bag or the rain is up is logged and ignored, so
// it can neither stack a second game over the first nor re-show the panel
// that is already counting taps.
#include <string>

#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "game/bridge/native_views.h"

class QOperateFunction : public engine::Component, public OperateEventTarget {
 public:
  engine::TemplateRef LBR;
  engine::TemplateRef RP;

  void AcceptOperate(const std::string& type) override;

  static void Describe(engine::TypeBuilder<QOperateFunction>& t);

 private:
  void Open(const engine::TemplateRef& form);
};
