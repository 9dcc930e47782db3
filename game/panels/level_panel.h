#pragma once
// The level select: level buttons spread over pages, reachable levels open
// and the rest locked. Choosing a level spends one brawn and starts it
// through the loading scene.
//
// Each level button carries its lock icon as its second child. The level,
// page and unlock buttons are wired here in Init: button i starts level i + 1.
#include <vector>

#include "engine/ui/button.h"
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

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void LockLevels();
  void SetUnLockingStatus();
  void GetClickLevelID(int levelID);
  void UnLocked();
  void PagePrev();
  void PageNext();

  static void Describe(engine::TypeBuilder<LevelPanel>& t);

 private:
  void WireLevelButtons();
  void ShowPage();
  static void SetOpen(engine::SceneObject& levelButton, bool open);
};
