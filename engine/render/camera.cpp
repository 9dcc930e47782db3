/*
 * Picks the camera to see through and converts points between world, viewport and screen space.
 * World to screen runs through the view matrix, the projection and the 0..1 viewport step; the way
 * back undoes the projection by hand from the half extents, so both directions must change
 * together.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/runtime/runtime.h"

namespace engine {

Camera* Camera::Main() {
  if (!Runtime::Exists()) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : Runtime::Current().FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // A tagged camera ends the search at once, even when an untagged one was found earlier.
    if (camera->Owner().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  return ViewMatrixAt(t.Position(), t.Rotation());
}

Mat4 Camera::ViewMatrixAt(const Vec3& position, const Quat& rotation) {
  // Scale is left out, so scaling the camera's object does not zoom the view.
  const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect;
  // Left-handed: the camera looks down +Z, as the scene files place it.
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

float Camera::ScreenAspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 view = Vec3(ViewMatrix() * Vec4(world, 1.0f));
  // An orthographic projection leaves w at 1, so there is no divide. With size 5 and aspect 0.5
  // the half width is 2.5: view x 1.25 gives clip 0.5 and viewport 0.75.
  const Vec4 clip = ProjectionMatrix(ScreenAspect()) * Vec4(view, 1.0f);
  return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * ScreenAspect();
  const Vec3 view((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z);
  return Vec3(glm::inverse(ViewMatrix()) * Vec4(view, 1.0f));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(Vec3(Vec2(ScreenToViewportPoint(Vec2(screen))), screen.z));
}

// The engine:: prefix picks the free function; without it the call would find this method and
// recurse forever.
Vec2 Camera::ScreenToViewportPoint(Vec2 screen) { return engine::ScreenToViewportPoint(screen); }

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("skybox", &Camera::skybox);
}

ENGINE_REGISTER_COMPONENT(Camera)

}  // namespace engine
