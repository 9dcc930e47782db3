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

  // Runs `count` frames of `seconds` each.
  void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) runtime.Step(seconds);
  }
  // Runs frames until `seconds` of real time have passed.
  void RunFor(float seconds, float frame = 1.0f / 60.0f) {
    const double end = runtime.Time().realTime + seconds - 1e-6;
    while (runtime.Time().realTime < end) runtime.Step(frame);
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};

}  // namespace testsupport
