// The probe panel's registration and template.
#include "tests/support/ui_probe_panel.h"

#include "engine/runtime/resources.h"

// Makes the panel type known by name and builds a template whose root carries that type, with the
// caller's fields laid over the default ones.
ENGINE_REGISTER_TYPE(ProbePanel, "ProbePanel")

void RegisterProbePanelTemplate(const nlohmann::json& panelFields) {
  // "#panel" and the "Form/Ok" path repeat the root's id and the child names registered below, so
  // a rename must be made in both places.
  nlohmann::json panel = {
      {"type", "ProbePanel"}, {"rectTransform", "#panel"}, {"formTransForm", "Form"}, {"okBtn", "Form/Ok"}};
  // Merged after the defaults, so a caller's key replaces the whole default value of that name; an
  // empty object changes nothing.
  panel.update(panelFields);
  // Anchors at opposite corners with no extra size fill the parent; root and form share this.
  const nlohmann::json stretch = {
      {"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
  engine::Resources::Register(
      "UI/ProbePanel", {{"name", "ProbePanel"},
                        {"id", "panel"},
                        {"components", {stretch, panel}},
                        {"children",
                         {{{"name", "Form"},
                           {"components", {stretch}},
                           {"children",
                            {{{"name", "Ok"},
                              {"components",
                               {{{"type", "RectTransform"}, {"sizeDelta", {300, 120}}, {"anchoredPosition", {0, -200}}},
                                {{"type", "Image"}},
                                {{"type", "Button"}}}}}}}}}}});
}
