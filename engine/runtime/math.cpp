/*
 * Converts between Euler angles and quaternions, both ways using R = Ry * Rx * Rz; the two
 * functions must keep the same order to stay inverses.
 */
#include "engine/runtime/math.h"

#include <cmath>

namespace engine {

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly
  // 360 when 360 is added, which the last test turns into 0.
  float w = std::fmod(deg, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  return w;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& q) {
  // Decompose R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = -m[2][1];  // row 1, col 2
  float x, y, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold Z into Y
    // Here only one combination of Y and Z is determined: angles (90, 30, 10) come back as (90,
    // 20, 0), the same rotation.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
