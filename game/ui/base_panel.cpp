#include "game/ui/base_panel.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide_system.h"
#include "game/ui/button_anime.h"

using engine::Ref;
using engine::SceneObject;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using engine::ui::CanvasGroup;

namespace {

CanvasGroup* GroupOf(SceneObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>()) return group;
  return object.AddComponent<CanvasGroup>();
}

}  // namespace

void BasePanel::OnCreate() {
  panelCanvasGroup = GroupOf(Owner());
  if (SceneObject* content = Owner().Child(0)) canvasGroup = GroupOf(*content);
  // A panel template always has its content as the first child; without one
  // the content alpha has nothing to fade and the panel's own group stands in.
  else canvasGroup = panelCanvasGroup;
  ClientIdeSystem::Control(ClientIde::ChannelInfo,
                           WhileAlive<ChannelObj>(this, [this](ChannelObj channel) { OnChannelInfo(channel); }));
}

void BasePanel::OnChannelInfo(const ChannelObj& channel) {
  const int32_t v = channel.safeSize();
  if (!formTransForm) return;
  if (!IsPortrait) {
    width = v;
    formTransForm->SetOffsetMax(Vec2(static_cast<float>(-v), 0.0f));
    formTransForm->SetOffsetMin(Vec2(static_cast<float>(v), 0.0f));
  } else {
    // The margin keeps the form's top below the status bar or the notch: the
    // upper edge moves down by it (a positive offset would raise the edge
    // above the screen and push what is anchored to it out of sight).
    hight = v;
    formTransForm->SetOffsetMax(Vec2(0.0f, static_cast<float>(-v)));
    formTransForm->SetOffsetMin(Vec2(0.0f, 0.0f));
  }
}

void BasePanel::Start() {
  Init();
  ButtonsAnime();
}

void BasePanel::ShowPanel() { PanelFadeIn(); }

void BasePanel::HidePanel(std::function<void()> cellBack) {
  PanelFadeOut();
  hideCellBack = std::move(cellBack);
}

Ref<SceneObject> BasePanel::Form() const {
  return formTransForm ? Ref<SceneObject>(&formTransForm->Owner()) : Ref<SceneObject>();
}

void BasePanel::StopMotion() {
  for (engine::TweenId id : m_motion) Tweens::Kill(id);
  m_motion.clear();
  m_exiting = false;
  hideCellBack = nullptr;
}

void BasePanel::PanelFadeIn() {
  StopMotion();
  Owner().SetActive(true);
  canvasGroup->alpha = 0.0f;
  panelCanvasGroup->alpha = 0.0f;
  const Ref<SceneObject> form = Form();
  if (form) form->GetTransform().SetLocalPosition(Vec3(0.0f));

  // The three direct scale tweens and the sequence write the same scale; the
  // sequence is made last, so it runs last in every frame and has the last
  // word, settling the form at scale 1 after 0.32 s.
  Track(Tweens::Scale(form, 1.5f, 0.2f).SetRealTime(true));
  Track(Tweens::Scale(form, 0.8f, 0.15f).SetRealTime(true));
  Track(Tweens::Scale(form, 1.0f, 0.1f).SetRealTime(true));
  Track(Tweens::Fade(canvasGroup, 1.0f, 0.3f).SetRealTime(true));
  Track(Tweens::Fade(panelCanvasGroup, 1.0f, 0.3f).SetRealTime(true));
  engine::Sequence& pop = Tweens::Sequence();
  pop.Append(Tweens::Scale(form, 1.5f, 0.1f))
      .Append(Tweens::Scale(form, 0.8f, 0.12f))
      .Append(Tweens::Scale(form, 1.0f, 0.1f));
  pop.SetRealTime(true);
  Track(pop);
}

void BasePanel::PanelFadeOut() {
  StopMotion();
  m_exiting = true;
  canvasGroup->alpha = 1.0f;
  const Ref<SceneObject> form = Form();
  if (form) {
    form->GetTransform().SetLocalPosition(Vec3(0.0f));
    form->GetTransform().SetLocalScale(Vec3(1.0f));
  }
  Track(Tweens::LocalMoveY(form, -1100.0f, 0.5f).SetEase(engine::Ease::OutQuint).SetRealTime(true));
  Track(Tweens::Scale(form, 0.0f, 0.3f).SetRealTime(true));

  // The fade follows the game's clock: a panel hidden while the game is
  // paused finishes leaving only once time runs again.
  engine::Sequence& fade = Tweens::Sequence();
  fade.Append(Tweens::Fade(canvasGroup, 0.0f, 0.5f)).Join(Tweens::Fade(panelCanvasGroup, 0.0f, 0.5f));
  fade.OnComplete([this] {
    m_exiting = false;
    m_motion.clear();
    Owner().SetActive(false);
    if (hideCellBack) {
      auto done = std::move(hideCellBack);
      hideCellBack = nullptr;
      done();
    }
  });
  Track(fade);
}

void BasePanel::CancelExit() {
  if (!m_exiting) return;
  StopMotion();
  if (const Ref<SceneObject> form = Form()) {
    form->GetTransform().SetLocalPosition(Vec3(0.0f));
    form->GetTransform().SetLocalScale(Vec3(1.0f));
  }
  canvasGroup->alpha = 1.0f;
  panelCanvasGroup->alpha = 1.0f;
}

bool BasePanel::IsEntering() const {
  if (m_exiting) return false;
  const auto running = [](engine::TweenId id) { return Tweens::IsRunning(id); };
  return std::any_of(m_motion.begin(), m_motion.end(), running) ||
         std::any_of(m_buttonPops.begin(), m_buttonPops.end(), running);
}

void BasePanel::ButtonsAnime() {
  m_buttonPops.clear();
  if (buttons.empty() || !OpenButtnAnime) return;
  for (const Ref<SceneObject>& button : buttons)
    if (button) button->GetTransform().SetLocalScale(Vec3(0.0f));
  for (const Ref<SceneObject>& button : buttons) {
    if (!button) continue;
    const engine::Tween& pop =
        Tweens::Scale(button, 1.0f, fadeTime).SetEase(engine::Ease::OutBounce).OnComplete([button] {
          if (button && !button->GetComponent<ButtonAnime>()) button->AddComponent<ButtonAnime>();
        });
    m_buttonPops.push_back(pop.Id());
  }
}
