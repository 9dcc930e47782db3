/*
 * Draws the scene first and the canvases after it, so the interface lands on top.
 */
#include "engine/platform/scene_frame.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/draw_list.h"

namespace engine {

void SceneFrame::Draw(Renderer& renderer) {
  Camera* camera = Camera::Main();
  renderer.Render(camera ? *camera : Backdrop());
  for (ui::Canvas* canvas : ui::RootCanvases()) renderer.RenderInterface(ui::CollectDrawList(*canvas));
}

Camera& SceneFrame::Backdrop() {
  // Built on the first frame that finds no main camera, then reused; a scene with its own camera
  // never reaches this.
  if (!m_backdrop) {
    SceneObject* eye = CreateObject("Backdrop Camera");
    DontDestroyOnLoad(eye);
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = kBackdrop;
    camera->SetEnabled(false);
    m_backdrop = camera;
  }
  return *m_backdrop;
}

}  // namespace engine
