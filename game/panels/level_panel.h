#pragma once
// The level select: level buttons spread over pages, reachable levels open
// and the rest locked. Choosing a level spends one brawn and starts it
// through the loading scene.
//
// Each level button carries its number as the child "Number", its lock icon
// as its second child and the mark of the highest unlocked level as the
// child "Current". Open buttons show `openColor`, the highest unlocked one
// `currentColor` with its mark, locked ones `lockedColor` with a dimmed
// number. The level, page and unlock buttons are wired here in Init: button
// i starts level i + 1. `pageLabel` ("2/3") and `pageDots` (one per page,
// the visible page's in `currentDotColor`) follow the page turns. A tap on
// a locked level shakes its button (LockedCell) and says, in the message
// panel, which level opens it.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class LevelPanel : public BasePanel {
 public:
  std::vector<engine::Ref<engine::SceneObject>> levelButtons;  // element 0 is level 1
  std::vector<engine::Ref<engine::SceneObject>> pages;
  engine::Ref<engine::ui::Button> CloseBtn;
  engine::Ref<engine::ui::Button> prevBtn;
  engine::Ref<engine::ui::Button> nextBtn;
  engine::Ref<engine::ui::Button> unlockBtn;
  int pageIndex = 0;
  engine::Color openColor{0.24f, 0.55f, 1.0f, 1.0f};
  engine::Color currentColor{1.0f, 0.54f, 0.24f, 1.0f};
  engine::Color lockedColor{0.8f, 0.82f, 0.86f, 1.0f};
  engine::Color numberColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color lockedNumberColor{1.0f, 1.0f, 1.0f, 0.55f};
  engine::Ref<engine::ui::Text> pageLabel;
  std::vector<engine::Ref<engine::ui::Image>> pageDots;
  engine::Color dotColor{0.8f, 0.82f, 0.86f, 1.0f};
  engine::Color currentDotColor{1.0f, 0.54f, 0.24f, 1.0f};

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void LockLevels();
  void SetUnLockingStatus();
  void GetClickLevelID(int levelID);
  void UnLocked();
  void PagePrev();
  void PageNext();
  // The notice for a tap on a locked level.
  static void ShowLockedNotice(int level);

  static void Describe(engine::TypeBuilder<LevelPanel>& t);

 private:
  void WireLevelButtons();
  void ShowPage();
  void ShowPageIndicator();
  void SetOpen(engine::SceneObject& levelButton, bool open) const;
  void MarkCurrent(engine::SceneObject& levelButton) const;
};
