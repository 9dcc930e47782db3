/*
 * Maps an operate event's name to one of two templates and instantiates it under this object.
 * AcceptOperate drops unknown names first, then events that come while a form is up, so Open runs
 * only for an accepted event.
 */
#include "game/luckybag/q_operate_function.h"

#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/luckybag/q_operate.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(QOperateFunction)

void QOperateFunction::Describe(engine::TypeBuilder<QOperateFunction>& t) {
  t.Field("LBR", &QOperateFunction::LBR).Field("RP", &QOperateFunction::RP);
}

void QOperateFunction::AcceptOperate(const std::string& type) {
  engine::LogInfo("operate", "接收到类型" + type + ",请求显示");
  const bool rain = type == QOperate::LBR;
  if (!rain && type != QOperate::RP) return;
  UIManager& ui = UIManager::Instance();
  // An object tagged FD or FDY blocks the event even when the UI manager finds no panel for it.
  if (ui.FindPanel<FDPanel>() || ui.FindPanel<FDYPanel>() || engine::Runtime::Current().FindWithTag("FD") ||
      engine::Runtime::Current().FindWithTag("FDY")) {
    engine::LogWarning("operate", "'" + type + "' ignored: a lucky bag or a rain is already up");
    return;
  }
  engine::LogInfo("operate", rain ? "福袋雨事件处理" : "随机道具事件处理");
  Open(rain ? LBR : RP);
}

void QOperateFunction::Open(const engine::TemplateRef& form) {
  if (!form) return;
  if (engine::SceneObject* opened = form.Instantiate(&Owner())) opened->SetActive(true);
}
