/*
 * Sets the process-wide screen size, interface input and pictures to a known state before building
 * a canvas, then lets tests hang elements under it. The destructor puts the shared screen and
 * input back for the next test.
 */
#pragma once
// A canvas on a fixed screen, and a helper to lay out elements on it.
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"
#include "tests/support/runtime_fixture.h"

namespace uitest {

// The defaults give a 100 x 100 element with anchors, pivot and position all centred, so a test
// names only the fields it is about.
struct Layout {
  engine::Vec2 anchorMin{0.5f};
  engine::Vec2 anchorMax{0.5f};
  engine::Vec2 pivot{0.5f};
  engine::Vec2 position{0.0f};
  engine::Vec2 size{100.0f};
};

class UiTest : public testsupport::RuntimeTest {
 protected:
  explicit UiTest(engine::Vec2 screen = {1000.0f, 500.0f}) {
    engine::ui::Screen::SetSize(screen);
    engine::ui::UiInput::Reset();
    engine::ui::Pictures::Reset();
    canvasObject = runtime.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::RectTransform>();
  }
  ~UiTest() override {
    engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize);
    engine::ui::UiInput::Reset();
  }

  // Copies the layout into a new object's rect. Without a `parent` the element goes directly under
  // the canvas object.
  engine::ui::RectTransform* Element(const char* name, const Layout& layout, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = runtime.CreateObject(name, parent ? parent : canvasObject);
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->sizeDelta = layout.size;
    rect->SetAnchoredPosition(layout.position);
    return rect;
  }

  engine::SceneObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
