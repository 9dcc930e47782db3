/*
 * Gathers the shown panels from the canvas afresh for each press and clicks the back button of the
 * first one that can be pressed. Without such a button, the topmost panel gets the key through
 * AnswerBackKey.
 */
#include "game/ui/back_key.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(BackKey)

namespace {

// The panels the player sees, topmost first: shown, and not on their way out.
std::vector<BasePanel*> ShownPanelsTopFirst() {
  std::vector<BasePanel*> panels;
  const engine::SceneObject* canvas = UIManager::Instance().canvasTrans.Get();
  if (!canvas) return panels;
  // Walks the children from the last to the first: with three children i is 2, 1, 0, and an empty
  // canvas never enters the loop.
  for (size_t i = canvas->ChildCount(); i-- > 0;) {
    engine::SceneObject* child = canvas->Child(i);
    if (!child->ActiveInHierarchy()) continue;
    BasePanel* panel = child->GetComponent<BasePanel>();
    if (panel && !panel->IsExiting()) panels.push_back(panel);
  }
  return panels;
}

bool CanPress(const engine::ui::Button* button) {
  return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

void BackKey::OnUpdate() {
  if (engine::Input::BackKeyDown()) Press();
}

void BackKey::Press() {
  const std::vector<BasePanel*> panels = ShownPanelsTopFirst();
  for (BasePanel* panel : panels) {
    // A hidden or non-interactable button counts as none, so the key goes on to the panel beneath.
    if (!CanPress(panel->backButton.Get())) continue;
    panel->backButton->OnPointerClick(engine::ui::PointerEvent{});
    return;
  }
  if (!panels.empty()) panels.front()->AnswerBackKey();
}
