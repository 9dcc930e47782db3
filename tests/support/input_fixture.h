#pragma once
// A runtime for the input layer's tests; its frames take the input snapshot
// as the app's do. Input, the screen size and the pointer query are
// process-wide, so each test starts from and leaves them clean.
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/touch_script.h"
#include "tests/support/runtime_fixture.h"

class InputTest : public testsupport::RuntimeTest {
 protected:
  InputTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(1000, 2000);
  }
  ~InputTest() override {
    engine::Input::Reset();
    engine::EventSystem::SetPointerOverQuery(nullptr);
    engine::Screen::SetSize(1080, 1920);
  }
};
