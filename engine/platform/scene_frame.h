#pragma once
// One picture of the running scene: the main camera's view, then the
// interface of every root canvas on top, lowest sortOrder first.
//
// Scenes made only of panels have no camera; they are drawn over a plain
// backdrop so nothing of an earlier frame shows through. The backdrop
// camera is a disabled camera on an object that survives scene loads, so
// Camera::Main() never picks it.
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/object.h"

namespace engine {

class SceneFrame {
 public:
  static constexpr Color kBackdrop{0.96f, 0.97f, 1.0f, 1.0f};

  void Draw(Renderer& renderer);

 private:
  Camera& Backdrop();

  Ref<Camera> m_backdrop;
};

}  // namespace engine
