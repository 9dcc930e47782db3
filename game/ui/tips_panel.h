#pragma once
// The reward notice: the coin or brawn icon with the amount, or a named
// item with its picture, and a confirm button that runs the follow-up the
// granting feature handed over.
//
// Notices queue: one given while another shows (a lucky bag paying during a
// wheel prize) waits until the player has taken the one in front, so every
// follow-up runs, once, in the order the notices came. The panel hides
// after the last.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class TipsPanel : public BasePanel {
 public:
  // Reward type of the brawn icon; every other type shows the coin icon.
  static constexpr int kBrawnReward = 2;

  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> countText;
  engine::Ref<engine::ui::Button> getBtn;
  std::vector<std::string> sprites;  // picture paths: 0 the coin icon, 1 the brawn icon
  std::function<void()> GetAction;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  void UpdateContext(int type, int count, std::function<void()> cellBack);
  // `icon` is the item's picture path; the image keeps its layout size.
  void UpdateContext(const std::string& name, const std::string& icon, std::function<void()> cellBack);
  // Changes the notice in front (or the next one to show), keeping its follow-up.
  void UpdateContext(const std::string& name, const std::string& icon);
  void GetImg(int type);

  // Notices given while another shows, waiting their turn.
  size_t WaitingNotices() const { return m_waiting.size(); }

  static void Describe(engine::TypeBuilder<TipsPanel>& t);

 private:
  struct Notice {
    std::function<void()> fill;  // puts its picture and text on the panel
    std::function<void()> action;
  };

  void Confirm();
  // Shows `notice` now when nothing shows, else queues it.
  void Give(Notice notice);
  void Present(Notice notice);

  bool m_showing = false;
  std::deque<Notice> m_waiting;
};
