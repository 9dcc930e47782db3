// The nine-grid box: two free draws per panel, the video draw after them
// (or at once when two boxes were opened before), each box paying its fixed
// prize once, the alert when every box is open, a refused video, a video
// answered after the panel has gone, progress kept over a restart, and the
// desktop console's line that opens the panel.
#include "game/ninegrid/gird_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop_console.h"
#include "engine/input/input.h"
#include "engine/platform/host_scripted.h"
#include "engine/store/key_value_store.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/bridge/client_ide_message.h"
#include "game/localisation/language_manager.h"
#include "game/ninegrid/gird_box.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

const char* const kAllOpenedEn = "Congratulations on receiving all the Nine Palaces rewards!";
const char* const kAllOpenedZh = "恭喜已领取完全部九宫格奖励!";

// Marks boxes open in the settings alone: no prize is paid and no open panel is told. Call it
// before Open(), so that the panel finds the boxes open when it starts.
void StoreOpenedBoxes(const std::vector<int>& ids) {
  for (int id : ids) engine::Settings().SetInt(GirdBoxKey(id), kGirdOpened);
}

// Counts from the stored state rather than from a panel, so it also works once the panel has
// closed. With seven boxes unopened it gives 9 - 7 = 2.
int OpenedBoxCount() { return kGirdBoxes - static_cast<int>(UnopenedGirdBoxes().size()); }

// The draw button the panel offers: "free", "video", or "mixed" when both or neither show.
std::string Offer(const GirdPanel& panel) {
  // Exactly one of the two buttons should show. Equal states come back as a third word, so a panel
  // showing both or neither fails a comparison with either offer.
  const bool free = panel.freeBtn->Owner().ActiveSelf(), video = panel.openBtn->Owner().ActiveSelf();
  if (free == video) return "mixed";
  return free ? "free" : "video";
}

class GirdPanelTest : public testsupport::FlowTest {
 protected:
  GirdPanel& Open() {
    GirdPanel* panel = UIManager::Instance().ShowPanel<GirdPanel>();
    EXPECT_NE(panel, nullptr);
    Frames(40);  // its first frame (Init) and the entrance
    return *panel;
  }
  // Hiding takes time to play out. The second that runs here lets the panel go before a test looks
  // for it or opens another.
  void Close() {
    UIManager::Instance().HidePanel<GirdPanel>();
    RunFor(1.0f);
  }
  // Needs the reward notice on screen. A failed ASSERT leaves only this helper, so the calling
  // test still runs on after it.
  void ConfirmTips() {
    ASSERT_NE(Panel<TipsPanel>(), nullptr);
    Tap(*Panel<TipsPanel>()->getBtn);
    RunFor(1.0f);
  }
  // A tap on the free draw, and the reward notice confirmed.
  void FreeDraw(GirdPanel& panel) {
    Tap(*panel.freeBtn);
    ConfirmTips();
  }
  // A tap on the video draw, answered by the native layer.
  void VideoDraw(GirdPanel& panel, bool watched) {
    // The tap only sends the request; the draw waits for the native layer's answer. Tests that
    // need something to happen between the two do the steps themselves.
    Tap(*panel.openBtn);
    AnswerVideo(watched);
  }
};

TEST_F(GirdPanelTest, TwoFreeDrawsEachOpenAnUnopenedBoxThenOnlyTheVideoDrawIsOffered) {
  GirdPanel& panel = Open();
  EXPECT_EQ(Offer(panel), "free");
  for (int draw = 1; draw <= 2; ++draw) {
    // The box is picked by the panel, so the test cannot name it beforehand. It keeps the unopened
    // list and both balances from before the tap and works out the box and its prize from the
    // difference.
    const std::vector<int> before = UnopenedGirdBoxes();
    const int coins = BrawnManager::Instance().Coins(), brawns = BrawnManager::Instance().Brawns();
    Tap(*panel.freeBtn);
    ASSERT_EQ(OpenedBoxCount(), draw);
    const std::vector<int> after = UnopenedGirdBoxes();
    int opened = -1;
    // The opened box is the id in the old list that the new one lacks: if 4 was in before and is
    // not in after, box 4 was drawn.
    for (int id : before)
      if (std::find(after.begin(), after.end(), id) == after.end()) opened = id;
    ASSERT_NE(opened, -1);
    const GirdPrize prize = GirdBoxPrize(opened);
    // Both balances are checked on each draw, so a prize paid in the wrong currency, or in both,
    // fails.
    EXPECT_EQ(BrawnManager::Instance().Coins() - coins, prize.type == kGirdCoins ? prize.amount : 0);
    EXPECT_EQ(BrawnManager::Instance().Brawns() - brawns, prize.type == kGirdBrawns ? prize.amount : 0);
    EXPECT_TRUE(log.Contains(prize.logText));
    EXPECT_EQ(TipsAmount(), std::to_string(prize.amount));
    EXPECT_EQ(Panel<TipsPanel>()->image->Sprite(), prize.type == kGirdBrawns ? "UI/Icons/brawn" : "UI/Icons/coin");
    EXPECT_FALSE(panel.Items[static_cast<size_t>(opened)]->box->ActiveSelf()) << "the opened box loses its cover";
    // The panel's own list of drawable boxes must stay equal to the stored one, otherwise a later
    // draw could pick a box that is already open.
    EXPECT_EQ(panel.dwIds, after);
    ConfirmTips();
    EXPECT_EQ(Offer(panel), draw < 2 ? "free" : "video");
  }
  // The free draw is spent even when called past its button.
  panel.DrawBox();
  EXPECT_EQ(OpenedBoxCount(), 2);
  // Neither the free draws nor the direct call that was turned down may ask the native layer for a
  // video.
  EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>{});
}

TEST_F(GirdPanelTest, WhatAPanelOffersDependsOnTheBoxesOpenedBeforeIt) {
  struct Case {
    std::vector<int> openedBefore;
    std::string offer;
    int freeDraws;  // boxes the free button opens before it gives way
    const char* why;
  };
  const Case cases[] = {
      {{}, "free", 2, "a fresh box: two free draws"},
      {{4}, "free", 2, "one box open at start: two more free draws, three open in all"},
      {{0, 8}, "video", 0, "two open: only the video draw, also after a restart"},
      {{0, 1, 2, 3, 4, 5, 6, 7}, "video", 0, "one left: the video draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The settings last through the whole loop, so the boxes drawn in the case before are closed
    // again first. The new panel then sees just the boxes this case lists.
    for (int id = 0; id < kGirdBoxes; ++id) engine::Settings().SetInt(GirdBoxKey(id), kGirdClosed);
    StoreOpenedBoxes(c.openedBefore);
    GirdPanel& panel = Open();
    EXPECT_EQ(Offer(panel), c.offer);
    EXPECT_EQ(panel.dwIds.size(), static_cast<size_t>(kGirdBoxes) - c.openedBefore.size());
    for (int id : c.openedBefore) {
      EXPECT_FALSE(panel.Items[static_cast<size_t>(id)]->box->ActiveSelf());
      // The prize of a box that was already open still grows in from nothing, so its full scale of
      // 1 is checked only after a little more than a second.
      RunFor(1.1f);
      EXPECT_FLOAT_EQ(panel.imgs[static_cast<size_t>(id)]->reward->Owner().GetTransform().LocalScale().x, 1.0f)
          << "an opened box shows its prize";
    }
    for (int draw = 0; draw < c.freeDraws; ++draw) FreeDraw(panel);
    // The second case shows that the allowance is counted per panel: one box open before plus two
    // free draws makes three, and only then does the offer change to video.
    EXPECT_EQ(OpenedBoxCount(), static_cast<int>(c.openedBefore.size()) + c.freeDraws);
    EXPECT_EQ(Offer(panel), "video");
    Close();
  }
}

// Draws come in no fixed order, so the test opens all nine boxes, two free and seven by video, and
// compares totals. The coin boxes add up to 3000 and the brawn boxes to 10, whichever came first.
TEST_F(GirdPanelTest, NineBoxesPayEveryPrizeOnceAndThenEveryDrawShowsTheAlert) {
  const int coins = BrawnManager::Instance().Coins(), brawns = BrawnManager::Instance().Brawns();
  GirdPanel& panel = Open();
  FreeDraw(panel);
  FreeDraw(panel);
  for (int video = 0; video < 7; ++video) {
    VideoDraw(panel, true);
    ConfirmTips();
  }
  EXPECT_EQ(OpenedBoxCount(), kGirdBoxes);
  EXPECT_TRUE(panel.dwIds.empty());
  EXPECT_EQ(BrawnManager::Instance().Coins() - coins, 100 + 200 + 300 + 400 + 2000);
  EXPECT_EQ(BrawnManager::Instance().Brawns() - brawns, 1 + 2 + 3 + 4);
  // Checked before the loop below, which taps the video button again with nothing left to win.
  EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>(7, "GirdDraw"));

  // The language changes while the same panel stays open, so the alert text has to be chosen when
  // the draw happens, not when the panel is built.
  for (const auto& [language, alert] :
       {std::pair{Language::English, kAllOpenedEn}, std::pair{Language::Chinese, kAllOpenedZh}}) {
    LanguageManager::mLanguage = language;
    VideoDraw(panel, true);
    EXPECT_EQ(LastAlert(), alert);
    // Calling the draw directly, without a video, must end in the same alert and no reward notice.
    panel.DrawBox();
    EXPECT_EQ(LastAlert(), alert);
    EXPECT_EQ(Panel<TipsPanel>(), nullptr);
  }
  Close();
  EXPECT_EQ(Offer(Open()), "video") << "a new panel over nine open boxes";
  // Still the 3000 from the nine boxes: the extra draws on a fully opened set paid nothing.
  EXPECT_EQ(BrawnManager::Instance().Coins() - coins, 3000);
}

TEST_F(GirdPanelTest, ARefusedVideoOpensNothingAndSaysSoInTheCurrentLanguage) {
  // Two boxes open beforehand put the video button on offer at once, with no free draws to use up
  // first.
  StoreOpenedBoxes({3, 5});
  GirdPanel& panel = Open();
  const int coins = BrawnManager::Instance().Coins(), brawns = BrawnManager::Instance().Brawns();
  for (const auto& [language, alert] :
       {std::pair{Language::English, "Failed to draw lottery!"}, std::pair{Language::Chinese, "进行抽奖失败!"}}) {
    LanguageManager::mLanguage = language;
    VideoDraw(panel, false);
    EXPECT_EQ(LastAlert(), alert);
  }
  EXPECT_EQ(OpenedBoxCount(), 2);
  // The balances are compared after both refusals, so a payment made on either one would show
  // here.
  EXPECT_EQ(BrawnManager::Instance().Coins(), coins);
  EXPECT_EQ(BrawnManager::Instance().Brawns(), brawns);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr);
}

TEST_F(GirdPanelTest, AVideoAnsweredAfterThePanelHasGonePaysOneBoxOnce) {
  StoreOpenedBoxes({0, 1, 2, 3, 4, 5, 6});  // 7 and 8 left
  GirdPanel& panel = Open();
  // The request goes out while the panel is alive, and the panel is closed before the answer. The
  // answer therefore has to open and pay a box without relying on the panel still being there.
  Tap(*panel.openBtn);
  Close();
  ASSERT_EQ(Panel<GirdPanel>(), nullptr);
  const int coins = BrawnManager::Instance().Coins(), brawns = BrawnManager::Instance().Brawns();
  AnswerVideo(true);
  ASSERT_EQ(OpenedBoxCount(), 8);
  // Either remaining box may be drawn, so the expected prize follows from what is left. If 7 is
  // still closed, box 8 paid 2000 coins and no brawns; otherwise box 7 paid 4 brawns and no coins.
  const int paid = UnopenedGirdBoxes() == std::vector<int>{7} ? 2000 : 0;  // box 8 pays 2000 coins
  EXPECT_EQ(BrawnManager::Instance().Coins() - coins, paid);
  EXPECT_EQ(BrawnManager::Instance().Brawns() - brawns, paid ? 0 : 4);
  ConfirmTips();
  // The request was used up by the first answer, so this one must leave box count and notice
  // alone.
  AnswerVideo(true);  // a second answer to the same request
  EXPECT_EQ(OpenedBoxCount(), 8);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr);
  EXPECT_EQ(Offer(Open()), "video");
}

TEST_F(GirdPanelTest, APanelClosedWhileItsPrizeGrowsGoesQuietly) {
  GirdPanel& panel = Open();
  Tap(*panel.freeBtn);  // the prize's one-second growth starts
  Close();
  // Runs past the full length of the growth, so an animation still holding the destroyed cell
  // would have had its chance to touch it.
  RunFor(GirdImg::kShowSeconds + 0.5f);
  EXPECT_EQ(Panel<GirdPanel>(), nullptr);
  EXPECT_EQ(OpenedBoxCount(), 1) << "what was paid is kept";
}

TEST_F(GirdPanelTest, TheCloseButtonHidesThePanel) {
  GirdPanel& panel = Open();
  Tap(*panel.closeBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<GirdPanel>(), nullptr);
  EXPECT_EQ(OpenedBoxCount(), 0);
}

TEST_F(GirdPanelTest, TheCellsShowThePrizeOfTheirBox) {
  GirdPanel& panel = Open();
  for (int id = 0; id < kGirdBoxes; ++id) {
    SCOPED_TRACE(id);
    // Cells and covers are looked up by box id, so position in both lists must equal the id; the
    // opening checks in the other tests rely on that too.
    const GirdImg& img = *panel.imgs[static_cast<size_t>(id)];
    const GirdPrize prize = GirdBoxPrize(id);
    EXPECT_EQ(img.id, id);
    EXPECT_EQ(panel.Items[static_cast<size_t>(id)]->id, id);
    EXPECT_EQ(img.type, prize.type);
    EXPECT_EQ(img.reward->Sprite(), prize.type == kGirdBrawns ? "UI/Icons/brawn" : "UI/Icons/coin");
    const auto* amount = img.reward->Owner().Child(0)->GetComponent<engine::ui::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, std::to_string(prize.amount));
    EXPECT_EQ(img.reward->Owner().GetTransform().LocalScale().x, 0.0f) << "a closed box hides its prize";
  }
}

TEST_F(GirdPanelTest, TheDesktopConsoleLineOpensThePanel) {
  InstallDesktopConsole();
  host.Inject("openPanel", "GirdPanel");
  Frames(2);
  EXPECT_NE(Panel<GirdPanel>(), nullptr);
  // Without the opener the same message is refused and logged. The first panel is closed before
  // the second message, so finding none afterwards proves that nothing was opened.
  ClientIdeMessage::consolePanelOpener = nullptr;
  Close();
  host.Inject("openPanel", "GirdPanel");
  Frames(2);
  EXPECT_EQ(Panel<GirdPanel>(), nullptr) << "only the desktop program opens panels by name";
  EXPECT_TRUE(log.Contains("openPanel is a desktop console line"));
}

TEST(GirdDrawType, EvenBoxesPayCoinsOddOnesBrawnsAndAnyOtherIdCoins) {
  // Parity counts only for ids 0 to 8. Ids 9 and 11 are odd but out of range, so they give type 1
  // (coins) instead of 2 (brawns), as does -1.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 1}, {7, 2}, {8, 1}, {-1, 1}, {9, 1}, {11, 1}};
  for (const auto& [id, type] : cases) EXPECT_EQ(GirdPanel::GetDrawType(id), type) << id;
}

// Two launches, each a fresh runtime with its own native layer, on one settings file.
TEST(GirdProgress, OpenedBoxesAndTheSpentFreeDrawsSurviveARestart) {
  engine::testing::TempFolder folder;
  engine::LogCapture quiet;
  std::vector<int> unopenedAfterFirstLaunch;
  int coinsAfterFirstLaunch = 0, brawnsAfterFirstLaunch = 0;
  for (int launch = 0; launch < 2; ++launch) {
    // Both launches open the same file, while the input, tween and player singletons are reset
    // below. What the second launch knows about the boxes can then only have come from the file.
    engine::InstallSettings(engine::KeyValueStore::OpenFile(folder.File("settings.db")));
    engine::Input::Reset();
    engine::ui::UiInput::Reset();
    engine::Tweens::Reset();
    BrawnManager::ResetInstance();
    engine::ScriptedHost host;
    engine::ScopedHost installed(host);
    {
      // The inner block ends the runtime, and its objects with it, while the host and the settings
      // are still installed.
      engine::Runtime runtime;
      engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
      GirdPanel* panel = UIManager::Instance().ShowPanel<GirdPanel>();
      ASSERT_NE(panel, nullptr);
      for (int frame = 0; frame < 40; ++frame) runtime.Step(1.0f / 60.0f);
      if (launch == 0) {
        // Draws straight through the panel, since this test has no flow fixture to tap buttons
        // with. Both are free draws, so no video answer is needed.
        panel->DrawBox();
        panel->DrawBox();
        unopenedAfterFirstLaunch = UnopenedGirdBoxes();
        EXPECT_EQ(unopenedAfterFirstLaunch.size(), 7u);
        coinsAfterFirstLaunch = BrawnManager::Instance().Coins();
        brawnsAfterFirstLaunch = BrawnManager::Instance().Brawns();
      } else {
        EXPECT_EQ(UnopenedGirdBoxes(), unopenedAfterFirstLaunch);
        EXPECT_EQ(panel->dwIds, unopenedAfterFirstLaunch);
        EXPECT_FALSE(panel->freeBtn->Owner().ActiveSelf()) << "two boxes open: only the video draw";
        EXPECT_TRUE(panel->openBtn->Owner().ActiveSelf());
        EXPECT_EQ(BrawnManager::Instance().Coins(), coinsAfterFirstLaunch) << "the prizes of the first launch are kept";
        EXPECT_EQ(BrawnManager::Instance().Brawns(), brawnsAfterFirstLaunch);
      }
    }
    // Lets go of this launch's store, so the next one has to read the file afresh and nothing
    // keeps using it once the temporary folder goes.
    engine::InstallSettings(nullptr);
  }
  // These are process-wide, so they are reset once more to keep this test's leftovers from the
  // tests that follow.
  engine::Tweens::Reset();
  BrawnManager::ResetInstance();
}

}  // namespace
