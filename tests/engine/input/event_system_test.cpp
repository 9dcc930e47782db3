/*
 * The current event system is a component that counts only while it is enabled and its object
 * active, and is null otherwise. It does not know the interface itself: it passes a finger id to
 * an installed query and answers false when there is none.
 */
#include "engine/input/event_system.h"

#include <gtest/gtest.h>

#include "tests/support/input_fixture.h"

namespace {

using engine::EventSystem;

class InputEventSystem : public InputTest {};

TEST_F(InputEventSystem, PresentOnlyWhileActiveAndEnabled) {
  EXPECT_EQ(EventSystem::Current(), nullptr) << "a scene without one";
  engine::SceneObject* object = engine::CreateObject("EventSystem");
  auto* events = object->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), events);

  events->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  events->SetEnabled(true);
  object->SetActive(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  object->SetActive(true);
  // The frame after Destroy lets the removal take effect before Current is asked again.
  engine::Destroy(object);
  Frames(1);
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(InputEventSystem, PointerOverInterfaceAsksTheInstalledQuery) {
  auto* events = engine::CreateObject("EventSystem")->AddComponent<EventSystem>();
  EXPECT_FALSE(events->IsPointerOverInterface(0)) << "no finger is down, so none is over an element";

  EventSystem::SetPointerOverQuery([](int fingerId) { return fingerId == 1; });
  EXPECT_FALSE(events->IsPointerOverInterface(0));
  EXPECT_TRUE(events->IsPointerOverInterface(1));

  // The query is static and belongs to no single event system, so clearing it also keeps it from
  // reaching later tests.
  EventSystem::SetPointerOverQuery(nullptr);
  EXPECT_FALSE(events->IsPointerOverInterface(1));
}

}  // namespace
