#include "game/ui/ui_manager.h"

UIManager& UIManager::Instance() {
  if (!RunSingleton::Instance().canvasTrans) ResetInstance();
  return RunSingleton::Instance();
}

UIManager::UIManager() {
  engine::SceneObject* canvas = engine::Resources::Instantiate("UI/Canvas");
  if (!canvas) {
    // Without its template the shell still needs somewhere to put panels.
    engine::LogError("ui", "UI/Canvas is missing; panels go under an empty object");
    canvas = engine::CreateObject("Canvas");
  }
  engine::DontDestroyOnLoad(canvas);
  canvasTrans = canvas;
}

BasePanel* UIManager::Registered(std::string_view name) {
  const auto it = panelDic.find(name);
  if (it == panelDic.end()) return nullptr;
  if (BasePanel* panel = it->second.Get()) return panel;
  panelDic.erase(it);
  return nullptr;
}

BasePanel* UIManager::Create(const std::string& name, bool (*isPanelOfClass)(BasePanel*)) {
  engine::SceneObject* object = engine::Resources::Instantiate("UI/" + name, canvasTrans.Get());
  if (!object) {
    engine::LogError("ui", "no panel template UI/" + name);
    return nullptr;
  }
  BasePanel* panel = object->GetComponent<BasePanel>();
  if (!panel || !isPanelOfClass(panel)) {
    engine::LogError("ui", "template UI/" + name + " has no " + name + " component");
    engine::Destroy(object);
    return nullptr;
  }
  panelDic[name] = panel;
  return panel;
}

BasePanel* UIManager::ShowPanel(const std::string& name, bool (*isPanelOfClass)(BasePanel*)) {
  BasePanel* panel = Registered(name);
  if (panel) {
    engine::LogInfo("ui", "显示");
    panel->Owner().SetAsLastSibling();
    // Shown again while it was leaving: it stays, and the interrupted exit
    // no longer destroys it.
    panel->CancelExit();
  } else {
    panel = Create(name, isPanelOfClass);
    if (!panel) return nullptr;
  }
  panel->ShowPanel();
  return panel;
}

BasePanel* UIManager::GetPanel(const std::string& name, bool (*isPanelOfClass)(BasePanel*)) {
  if (BasePanel* panel = Registered(name)) return isPanelOfClass(panel) ? panel : nullptr;
  BasePanel* panel = Create(name, isPanelOfClass);
  if (!panel) return nullptr;
  panel->Owner().SetAsLastSibling();
  panel->Owner().SetActive(false);
  return panel;
}

void UIManager::HidePanel(const std::string& name) {
  BasePanel* panel = Registered(name);
  if (!panel) return;
  const engine::Ref<BasePanel> leaving = panel;
  panel->HidePanel([this, name, leaving] {
    // Only the panel this exit belongs to is removed: if the registration is
    // already gone (or holds another panel) there is nothing left to destroy.
    const auto it = panelDic.find(name);
    if (it == panelDic.end() || !(it->second == leaving.Get()) || !leaving) return;
    engine::LogInfo("ui", "删除面板");
    engine::Destroy(&leaving->Owner());
    panelDic.erase(it);
  });
}
