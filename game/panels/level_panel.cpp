/*
 * Builds the level select from BrawnManager's count of unlocked levels. Init wires the buttons,
 * locks them all and then opens the reachable ones; page turns afterwards switch the visible page
 * together with its label and dots. A tap on an open button goes to GetClickLevelID, which pays
 * and loads the scene, while a tap on a locked one reaches the notice through LockedCell.
 */
#include "game/panels/level_panel.h"

#include <cassert>
#include <string>

#include "game/bridge/ad_show.h"
#include "game/localisation/language_manager.h"
#include "game/panels/brawn_spending.h"
#include "game/panels/locked_cell.h"
#include "game/panels/main_panel.h"
#include "game/panels/unlock_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/msg_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LevelPanel)

void LevelPanel::Describe(engine::TypeBuilder<LevelPanel>& t) {
  DescribeBase(t);
  t.Field("levelButtons", &LevelPanel::levelButtons)
      .Field("pages", &LevelPanel::pages)
      .Field("CloseBtn", &LevelPanel::CloseBtn)
      .Field("prevBtn", &LevelPanel::prevBtn)
      .Field("nextBtn", &LevelPanel::nextBtn)
      .Field("unlockBtn", &LevelPanel::unlockBtn)
      .Field("openColor", &LevelPanel::openColor)
      .Field("currentColor", &LevelPanel::currentColor)
      .Field("lockedColor", &LevelPanel::lockedColor)
      .Field("numberColor", &LevelPanel::numberColor)
      .Field("lockedNumberColor", &LevelPanel::lockedNumberColor)
      .Field("pageLabel", &LevelPanel::pageLabel)
      .Field("pageDots", &LevelPanel::pageDots)
      .Field("dotColor", &LevelPanel::dotColor)
      .Field("currentDotColor", &LevelPanel::currentDotColor);
}

void LevelPanel::Init() {
  CloseBtn->onClick.Subscribe([] { UIManager::Instance().HidePanel<LevelPanel>(); });
  if (prevBtn) prevBtn->onClick.Subscribe([this] { PagePrev(); });
  if (nextBtn) nextBtn->onClick.Subscribe([this] { PageNext(); });
  if (unlockBtn) unlockBtn->onClick.Subscribe([this] { UnLocked(); });
  WireLevelButtons();
  // Locking comes first because SetUnLockingStatus touches only the buttons it opens and leaves
  // the rest as they are.
  LockLevels();
  SetUnLockingStatus();
  // Only the label and the dots are set here; the page objects keep their active state until the
  // first page turn, so the first page has to be the one visible at the start.
  pageIndex = 0;
  ShowPageIndicator();
}

void LevelPanel::WireLevelButtons() {
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    auto* button = levelButtons[i] ? levelButtons[i]->GetComponent<engine::ui::Button>() : nullptr;
    assert(button && "every level button of the level select needs a Button");
    // Each handler captures its own copy of the number, since taps come long after the loop has
    // ended; button 0 gives level 1.
    const int level = static_cast<int>(i) + 1;
    button->onClick.Subscribe([this, level] { GetClickLevelID(level); });
    auto* locked = levelButtons[i]->GetComponent<LockedCell>();
    // A button set up without a LockedCell gets one here, so that it too can answer a tap while
    // locked.
    if (!locked) locked = levelButtons[i]->AddComponent<LockedCell>();
    locked->onLockedTap.Subscribe([level] { ShowLockedNotice(level); });
  }
}

void LevelPanel::ShowLockedNotice(int level) {
  UIManager& panels = UIManager::Instance();
  panels.ShowPanel<MsgPanel>();
  MsgPanel* notice = panels.GetPanel<MsgPanel>();
  if (!notice) return;
  // A tap on locked level 7 names level 6 as the one to win.
  const std::string locked = std::to_string(level), before = std::to_string(level - 1);
  notice->message->text = LanguageManager::mLanguage == Language::Chinese
                              ? "第" + locked + "关未解锁!请完成第" + before + "关"
                              : "Level " + locked + " is locked: win level " + before + " first";
}

// The Button and the second child must exist, while the face picture and the children "Number" and
// "Current" may be missing; a "Number" child has to carry a Text. The current mark goes off
// whether the level is open or not, so MarkCurrent must run after this.
void LevelPanel::SetOpen(engine::SceneObject& levelButton, bool open) const {
  levelButton.GetComponent<engine::ui::Button>()->interactable = open;
  engine::SceneObject* lockIcon = levelButton.Child(1);
  assert(lockIcon && "a level button's second child is its lock icon");
  lockIcon->SetActive(!open);
  if (auto* face = levelButton.GetComponent<engine::ui::Image>()) face->color = open ? openColor : lockedColor;
  if (engine::SceneObject* number = levelButton.Find("Number"))
    number->GetComponent<engine::ui::Text>()->color = open ? numberColor : lockedNumberColor;
  if (engine::SceneObject* mark = levelButton.Find("Current")) mark->SetActive(false);
}

void LevelPanel::MarkCurrent(engine::SceneObject& levelButton) const {
  if (auto* face = levelButton.GetComponent<engine::ui::Image>()) face->color = currentColor;
  if (engine::SceneObject* mark = levelButton.Find("Current")) mark->SetActive(true);
}

void LevelPanel::LockLevels() {
  for (const auto& button : levelButtons) SetOpen(*button, false);
}

void LevelPanel::SetUnLockingStatus() {
  // Levels passes the number of buttons once the last level is won: every
  // button is open then, and the count never indexes past the last one.
  size_t open = 0;
  // The index counts from 0: with Levels at 3, buttons 0, 1 and 2 open, which start levels 1 to 3.
  for (; open < levelButtons.size() && static_cast<int>(open) < BrawnManager::Instance().Levels(); ++open)
    SetOpen(*levelButtons[open], true);
  // The count has run one past the last opened button, so with 3 open the mark goes to button 2;
  // with none open there is nothing to mark.
  if (open > 0) MarkCurrent(*levelButtons[open - 1]);
}

void LevelPanel::GetClickLevelID(int levelID) {
  // The brawn is taken before anything else changes, so without one both panels stay up and
  // tempLevelId keeps its value.
  if (!SpendBrawnToStart()) return;
  UIManager::Instance().HidePanel<MainPanel>();
  UIManager::Instance().HidePanel<LevelPanel>();
  // Stored before the load, because the choice is carried over the scene change in tempLevelId.
  BrawnManager::Instance().tempLevelId = levelID;
  engine::Runtime::Current().Scenes().LoadScene("LoadScene");
  PlayButtonSound();
}

void LevelPanel::UnLocked() { UIManager::Instance().ShowPanel<UnlockPanel>(); }

void LevelPanel::PageNext() {
  // With three pages, index 2 wraps round to 0.
  pageIndex = pageIndex + 1 >= static_cast<int>(pages.size()) ? 0 : pageIndex + 1;
  ShowPage();
}

void LevelPanel::PagePrev() {
  // With three pages, going back from index 0 leads to index 2.
  pageIndex = pageIndex - 1 < 0 ? static_cast<int>(pages.size()) - 1 : pageIndex - 1;
  ShowPage();
}

void LevelPanel::ShowPage() {
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetActive(false);
    if (static_cast<int>(i) == pageIndex) pages[i]->SetActive(true);
  }
  ShowPageIndicator();
  AdShow::AdCom();
}

void LevelPanel::ShowPageIndicator() {
  // The index counts from 0 and the label from 1: index 1 of three pages reads "2/3".
  if (pageLabel) pageLabel->text = std::to_string(pageIndex + 1) + "/" + std::to_string(pages.size());
  for (size_t i = 0; i < pageDots.size(); ++i)
    if (pageDots[i]) pageDots[i]->color = static_cast<int>(i) == pageIndex ? currentDotColor : dotColor;
}

void LevelPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdLevelChoose();
}

void LevelPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
