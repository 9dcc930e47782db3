#pragma once
// The orthographic camera the game is seen through. It looks along its
// object's forward (+Z) with +Y up and +X to the right of the screen;
// `orthographicSize` is half the visible height in world units, and the
// width follows the screen's aspect.
//
// Behind everything it draws the `skybox` material (a SkyGradient: "_Bottom"
// at the bottom of the screen, "_Top" at the top) or, with no skybox, clears
// to `backgroundColor`.
//
// Screen positions are pixels from the bottom-left corner of
// Screen::Width() x Screen::Height(); viewport positions run 0..1.
#include "engine/render/material.h"
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  MaterialRef skybox;

  // The running camera on an object tagged "MainCamera", else the first
  // running camera, else null.
  static Camera* Main();

  // The view from where the transform is (what touches and game code
  // measure against); the frame is drawn from the camera's drawn pose,
  // which lags it while fixed steps move the camera (draw_list.h).
  Mat4 ViewMatrix() const;
  static Mat4 ViewMatrixAt(const Vec3& position, const Quat& rotation);
  // Maps the view volume to GL clip space (depth -1 at nearClip, 1 at farClip).
  Mat4 ProjectionMatrix(float aspect) const;
  static float ScreenAspect();

  // z of the results is the distance in front of the camera.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  static Vec2 ScreenToViewportPoint(Vec2 screen);

  static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace engine
