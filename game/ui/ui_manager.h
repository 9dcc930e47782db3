#pragma once
// Creates, finds, shows and hides the panels of the shell by their class.
// Every panel is the object template "UI/" + its class name, instantiated
// under one shared canvas ("UI/Canvas") that survives scene loads; at most
// one panel per class is alive, from ShowPanel<T>/GetPanel<T> until
// HidePanel<T> has run its exit and destroyed it.
//
// A panel class is known by the name it is registered under
// (ENGINE_REGISTER_TYPE(MainPanel, "MainPanel")), which is also the name of
// its template.
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/engine.h"
#include "engine/runtime/singleton.h"
#include "game/ui/base_panel.h"

class UIManager : public engine::RunSingleton<UIManager> {
 public:
  // The run's panel manager, made on first use (RunSingleton). A new one
  // (and canvas) replaces it when its canvas is gone, which only happens
  // when the runtime that held it has ended (tests make one runtime per case).
  static UIManager& Instance();

  template <typename T>
  T* ShowPanel();
  template <typename T>
  T* GetPanel();
  template <typename T>
  void HidePanel();
  // The live panel of type T, or null; unlike GetPanel it never makes one
  // (for replies that may arrive after the panel that asked was closed).
  template <typename T>
  T* FindPanel() {
    return dynamic_cast<T*>(Registered(PanelName<T>()));
  }
  // Shows a panel by its class name, for callers that know only the name
  // (the desktop message console): a missing template is reported and gives null.
  BasePanel* ShowPanelNamed(std::string_view name) { return ShowPanel(std::string(name), &IsAnyPanel); }

  // The class name a panel type is registered under.
  template <typename T>
  static std::string PanelName() {
    return engine::TypeOf<T>().name;
  }

  engine::Ref<engine::SceneObject> canvasTrans;
  // Live panels by class name; an entry whose panel is gone is dropped when looked up.
  std::map<std::string, engine::Ref<BasePanel>, std::less<>> panelDic;

 private:
  friend class engine::RunSingleton<UIManager>;
  UIManager();
  BasePanel* Registered(std::string_view name);
  // Instantiates "UI/<name>" under the canvas; null (logged) when the
  // template is missing or has no panel of the expected class.
  BasePanel* Create(const std::string& name, bool (*isPanelOfClass)(BasePanel*));
  BasePanel* ShowPanel(const std::string& name, bool (*isPanelOfClass)(BasePanel*));
  BasePanel* GetPanel(const std::string& name, bool (*isPanelOfClass)(BasePanel*));
  void HidePanel(const std::string& name);

  template <typename T>
  static bool IsA(BasePanel* panel) {
    return dynamic_cast<T*>(panel) != nullptr;
  }
  static bool IsAnyPanel(BasePanel*) { return true; }
};

template <typename T>
T* UIManager::ShowPanel() {
  return static_cast<T*>(ShowPanel(PanelName<T>(), &IsA<T>));
}

template <typename T>
T* UIManager::GetPanel() {
  return dynamic_cast<T*>(GetPanel(PanelName<T>(), &IsA<T>));
}

template <typename T>
void UIManager::HidePanel() {
  HidePanel(PanelName<T>());
}
