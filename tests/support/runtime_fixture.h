#pragma once
// A fresh runtime per test, driven on a virtual clock, with the log captured
// and kept off stderr.
#include <gtest/gtest.h>

#include "engine/runtime/engine.h"

namespace testsupport {

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() { engine::LogSetStderr(false); }
  ~RuntimeTest() override {
    engine::Resources::ResetSearchPaths();
    engine::LogSetStderr(true);
  }

  // The frame loops of every fixture, on the virtual clock. Each frame is
  // one whole Step, the input snapshot included. A fixture that steps its
  // physics one fixed step a frame passes that step as the frame length.
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Runs `count` frames of `seconds` each.
  void Frames(int count, float seconds = kFrameSeconds) {
    for (int i = 0; i < count; ++i) runtime.Step(seconds);
  }
  // Runs frames until `seconds` of real time have passed.
  void RunFor(float seconds, float frame = kFrameSeconds) {
    const double end = runtime.Time().realTime + seconds - 1e-6;
    while (runtime.Time().realTime < end) runtime.Step(frame);
  }
  // Runs frames until `done` holds, at most `limit` of them; false when it
  // never did.
  template <typename Done>
  bool FramesUntil(Done&& done, int limit, float seconds = kFrameSeconds) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runtime.Step(seconds);
    }
    return done();
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};

}  // namespace testsupport
