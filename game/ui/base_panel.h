#pragma once
// The common base of every panel on the shared canvas: the pop-in entrance,
// the slide-down exit, the optional pop-in of the panel's buttons with their
// pulse afterwards, and the safe margin the native layer's channel
// information asks for.
//
// Order every panel sees: created (OnCreate) -> ShowPanel (from
// UIManager::ShowPanel<T>) -> on its first frame Start -> Init -> ButtonsAnime.
// A panel made hidden by UIManager::GetPanel<T> starts on the first frame
// after it is first shown.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/bridge/channel_obj.h"

class BasePanel : public engine::Component {
 public:
  bool OpenButtnAnime = false;
  float fadeTime = 1.0f;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::RectTransform> formTransForm;
  bool IsPortrait = false;
  std::vector<engine::Ref<engine::SceneObject>> buttons;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::CanvasGroup> panelCanvasGroup;
  // The button the device's back key presses while this panel is the top
  // one (its close or "no" button); none: the key passes it by.
  engine::Ref<engine::ui::Button> backButton;
  int32_t hight = 0;
  int32_t width = 0;
  std::function<void()> hideCellBack;

  virtual void Start();
  virtual void Init() = 0;
  virtual void ShowPanel();
  virtual void HidePanel(std::function<void()> cellBack);

  void PanelFadeIn();
  void PanelFadeOut();
  void ButtonsAnime();

  // True from ShowPanel until its pop-in, its fades and its buttons' pop-in
  // have all finished (or were cut short by an exit): the moment a picture
  // of the panel shows it as the player sees it at rest.
  bool IsEntering() const;
  // True from the start of an exit until it completes or is cancelled.
  bool IsExiting() const { return m_exiting; }
  // Stops a running exit without its completion and puts the form back at
  // rest, so a panel shown again while it was leaving stays and is not
  // destroyed by the exit it interrupted.
  void CancelExit();

  // The editor fields every panel shares, for the panels' Describe.
  template <typename T>
  static void DescribeBase(engine::TypeBuilder<T>& t) {
    t.template Field<bool>("OpenButtnAnime", &BasePanel::OpenButtnAnime)
        .template Field<float>("fadeTime", &BasePanel::fadeTime)
        .template Field<engine::Ref<engine::ui::RectTransform>>("rectTransform", &BasePanel::rectTransform)
        .template Field<engine::Ref<engine::ui::RectTransform>>("formTransForm", &BasePanel::formTransForm)
        .template Field<bool>("IsPortrait", &BasePanel::IsPortrait)
        .template Field<std::vector<engine::Ref<engine::SceneObject>>>("buttons", &BasePanel::buttons)
        .template Field<engine::Ref<engine::ui::Button>>("backButton", &BasePanel::backButton);
  }

 protected:
  void OnCreate() override;
  void OnStart() override { Start(); }

 private:
  void OnChannelInfo(const ChannelObj& channel);
  engine::Ref<engine::SceneObject> Form() const;
  // Kills the entrance or exit still running, so two never fight over the form.
  void StopMotion();
  void Track(const engine::Tween& tween) { m_motion.push_back(tween.Id()); }

  std::vector<engine::TweenId> m_motion;
  std::vector<engine::TweenId> m_buttonPops;
  bool m_exiting = false;
};
