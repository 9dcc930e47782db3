/*
 * Each notice carries a fill step and a follow-up action; Give either presents it or queues it,
 * and Confirm runs the action, then brings up the next notice or hides the panel. m_showing ties
 * these together: it stays set from the first notice until the queue is empty.
 */
#include "game/ui/tips_panel.h"

#include <cassert>

#include "game/bridge/ad_show.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(TipsPanel)

void TipsPanel::Describe(engine::TypeBuilder<TipsPanel>& t) {
  DescribeBase(t);
  t.Field("image", &TipsPanel::image)
      .Field("countText", &TipsPanel::countText)
      .Field("getBtn", &TipsPanel::getBtn)
      .Field("sprites", &TipsPanel::sprites);
}

void TipsPanel::Init() {
  getBtn->onClick.Subscribe([this] { Confirm(); });
}

void TipsPanel::Confirm() {
  if (GetAction) {
    // The action is moved out and cleared before it runs, so it cannot run twice. m_showing is
    // still set meanwhile, so a notice the action gives is queued and picked up just below.
    auto action = std::move(GetAction);
    GetAction = nullptr;
    action();
  }
  if (!m_waiting.empty()) {
    Notice next = std::move(m_waiting.front());
    m_waiting.pop_front();
    Present(std::move(next));
  } else {
    // Cleared before hiding, so a notice given while the panel is leaving is presented at once
    // instead of waiting for a confirm.
    m_showing = false;
    UIManager::Instance().HidePanel<TipsPanel>();
  }
  PlayButtonSound();
}

void TipsPanel::Give(Notice notice) {
  if (m_showing) {
    engine::LogInfo("tips", "a reward notice waits for the one on screen to be taken");
    m_waiting.push_back(std::move(notice));
    return;
  }
  Present(std::move(notice));
}

void TipsPanel::Present(Notice notice) {
  m_showing = true;
  notice.fill();
  GetAction = std::move(notice.action);
}

void TipsPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void TipsPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
  // type and count are captured by value, since the fill may run long after the caller has
  // returned.
  Give({[this, type, count] {
          countText->text = std::to_string(count);
          GetImg(type);
        },
        std::move(cellBack)});
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon, std::function<void()> cellBack) {
  Give({[this, name, icon] {
          countText->text = name;
          image->SetSprite(icon);
        },
        std::move(cellBack)});
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon) {
  if (!m_waiting.empty()) {
    // Only the fill is replaced; the waiting notice keeps its action.
    m_waiting.back().fill = [this, name, icon] {
      countText->text = name;
      image->SetSprite(icon);
    };
    return;
  }
  countText->text = name;
  image->SetSprite(icon);
}

void TipsPanel::GetImg(int type) {
  assert(sprites.size() >= 2 && "TipsPanel template needs the coin and the brawn icon in sprites");
  image->SetSprite(type == kBrawnReward ? sprites[1] : sprites[0]);
  image->SetNativeSize();
}
