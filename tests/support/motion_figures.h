#pragma once
// How smoothly something moves on screen, from its position in every frame:
// the share of frames in which it did not move although it was moving, and
// how far its per-frame displacement strays from a smooth curve.
//
// The smooth curve is the displacement's centred running mean over
// `window` frames (about a tenth of a second). Between bounces the ball is
// in free fall or at its capped speed and the camera eases on a spring, so
// the true per-frame displacement is a straight line or close to one over
// a tenth of a second, which a centred mean reproduces; what is left is
// judder: frames that show no step, or two. Frames whose window reaches
// within a step of a bounce (where the velocity turns at once) are left out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace testsupport {

struct MotionSample {
  float pixels = 0.0f;   // screen position along the motion, in pixels
  bool moving = false;   // the thing moves at this frame (its physics says so)
  bool bounced = false;  // its velocity turned since the last frame
};

struct MotionFigures {
  int movingFrames = 0;
  int stillWhileMoving = 0;  // frames with less than 0.01 px of motion while moving
  float deviation = 0.0f;    // s.d. of displacement from the smooth curve, pixels
  int measuredFrames = 0;    // frames the deviation is taken over

  float StillShare() const { return movingFrames ? static_cast<float>(stillWhileMoving) / movingFrames : 0.0f; }
};

// `window` is odd; `bounceMargin` frames on either side of a bounce are left out
// of the deviation besides the window's own half.
inline MotionFigures MeasureMotion(const std::vector<MotionSample>& samples, int window, int bounceMargin) {
  MotionFigures out;
  const int n = static_cast<int>(samples.size());
  std::vector<float> step(static_cast<size_t>(n), 0.0f);  // displacement into frame i
  for (int i = 1; i < n; ++i) {
    step[static_cast<size_t>(i)] = samples[static_cast<size_t>(i)].pixels - samples[static_cast<size_t>(i - 1)].pixels;
    if (!samples[static_cast<size_t>(i)].moving || !samples[static_cast<size_t>(i - 1)].moving) continue;
    ++out.movingFrames;
    if (std::fabs(step[static_cast<size_t>(i)]) < 0.01f) ++out.stillWhileMoving;
  }
  std::vector<bool> nearBounce(static_cast<size_t>(n), false);
  const int reach = window / 2 + bounceMargin;
  for (int i = 0; i < n; ++i)
    if (samples[static_cast<size_t>(i)].bounced)
      for (int j = std::max(0, i - reach); j <= std::min(n - 1, i + reach); ++j)
        nearBounce[static_cast<size_t>(j)] = true;
  double sum = 0.0, sumSquares = 0.0;
  const int half = window / 2;
  for (int i = 1 + half; i + half < n; ++i) {
    if (nearBounce[static_cast<size_t>(i)]) continue;
    bool allMoving = true;
    double mean = 0.0;
    for (int j = i - half; j <= i + half; ++j) {
      allMoving = allMoving && samples[static_cast<size_t>(j)].moving && samples[static_cast<size_t>(j - 1)].moving;
      mean += step[static_cast<size_t>(j)];
    }
    if (!allMoving) continue;
    mean /= window;
    const double residual = step[static_cast<size_t>(i)] - mean;
    sum += residual;
    sumSquares += residual * residual;
    ++out.measuredFrames;
  }
  if (out.measuredFrames > 1) {
    const double m = sum / out.measuredFrames;
    out.deviation = static_cast<float>(std::sqrt(std::max(0.0, sumSquares / out.measuredFrames - m * m)));
  }
  return out;
}

// About a tenth of a second of frames, odd.
inline int TenthOfASecond(int framesPerSecond) { return (framesPerSecond / 10) | 1; }

}  // namespace testsupport
