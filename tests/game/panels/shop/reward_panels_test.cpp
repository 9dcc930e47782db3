// The coin, brawn and starter-pack panels: what a watched or refused video
// pays and says, replies that come after the panel has closed or come
// twice, and the pack claimed for good.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/settings.h"
#include "game/localisation/language_manager.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/pack_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

class RewardPanelsTest : public testsupport::FlowTest {
 protected:
  RewardPanelsTest() { Enter("MainScene"); }

  MainPanel& Home() { return *Panel<MainPanel>(); }
  static BrawnManager& Progress() { return BrawnManager::Instance(); }
  // Opens a panel with the home panel's button and lets it come in.
  template <typename T>
  T& Open(const engine::Ref<engine::ui::Button> MainPanel::*button) {
    Tap(*(Home().*button));
    Frames(40);
    T* panel = Panel<T>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  std::vector<std::string> VideoRequests() const { return host.ParametersOf("TestADShowVideo"); }
  // Lets a hidden panel finish leaving: the panel manager destroys it then.
  void LetItLeave() { RunFor(1.0f); }
};

// One row per panel: the button that opens it, its video's tag, the
// figures a watched video adds, and its texts.
struct GrantCase {
  const char* name;
  const char* tag;
  int coins, brawns;
  const char* grantedEn;
  const char* failedZh;
  const char* failedEn;
};

TEST_F(RewardPanelsTest, AWatchedVideoPaysAndClosesAndARefusedOnePaysNothingAndStays) {
  const GrantCase cases[] = {
      {"coins", "Coins", 2000, 0, "Congratulations on successfully get 2000 coins!", "领取金币失败!",
       "Failed to collect coins!"},
      {"brawns", "Brawns", 0, 10, "Congratulations on successfully get 10 brawns!", "领取体力失败!",
       "Failed to collect brawns!"},
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool coins = c.coins > 0;
    const auto open = [&]() -> BasePanel& {
      if (coins) return Open<GetCoinsPanel>(&MainPanel::coinsBtn);
      return Open<BrawnPanel>(&MainPanel::brawnBtn);
    };
    const auto free = [&]() -> engine::ui::Button& {
      return coins ? *Panel<GetCoinsPanel>()->freeBtn : *Panel<BrawnPanel>()->freeBtn;
    };
    const auto live = [&] { return coins ? Panel<GetCoinsPanel>() != nullptr : Panel<BrawnPanel>() != nullptr; };
    const int coinsBefore = Progress().Coins(), brawnsBefore = Progress().Brawns();

    // Refused, in each language: nothing paid, the panel stays for another try.
    open();
    for (const Language language : {Language::Chinese, Language::English}) {
      LanguageManager::mLanguage = language;
      Tap(free());
      EXPECT_EQ(VideoRequests().back(), c.tag);
      AnswerVideo(false);
      EXPECT_EQ(LastAlert(), language == Language::Chinese ? c.failedZh : c.failedEn);
      RunFor(1.0f);
      EXPECT_TRUE(live());
    }
    EXPECT_EQ(Progress().Coins(), coinsBefore);
    EXPECT_EQ(Progress().Brawns(), brawnsBefore);

    // Watched: paid, the home panel shows it, the panel leaves.
    Tap(free());
    AnswerVideo(true);
    EXPECT_EQ(LastAlert(), c.grantedEn);
    EXPECT_EQ(Progress().Coins(), coinsBefore + c.coins);
    EXPECT_EQ(Progress().Brawns(), brawnsBefore + c.brawns);
    EXPECT_EQ(Home().coins->text, std::to_string(Progress().Coins()));
    EXPECT_EQ(Home().brawns->text, std::to_string(Progress().Brawns()) + "/10");
    LetItLeave();
    EXPECT_FALSE(live());
  }
}

TEST_F(RewardPanelsTest, BrawnsAboveTheRefillCeilingAreAddedWhole) {
  Progress().SetBrawns(BrawnManager::BrawnsMax + 2);
  Tap(*Open<BrawnPanel>(&MainPanel::brawnBtn).freeBtn);
  AnswerVideo(true);
  EXPECT_EQ(Progress().Brawns(), BrawnManager::BrawnsMax + 12);
}

TEST_F(RewardPanelsTest, ACoinGrantReachesTheShopEvenIfItWasNeverOpened) {
  Tap(*Open<GetCoinsPanel>(&MainPanel::coinsBtn).freeBtn);
  AnswerVideo(true);
  SkinShopPanel* shop = Panel<SkinShopPanel>();
  ASSERT_NE(shop, nullptr) << "made hidden for the refresh";
  EXPECT_FALSE(shop->Owner().ActiveSelf());
  EXPECT_EQ(shop->coins->text, "2000");
  // Opened later it is the same panel, and it comes up as a first opening.
  LetItLeave();
  Tap(*Home().shopBtn);
  Frames(40);
  EXPECT_EQ(Panel<SkinShopPanel>(), shop);
  EXPECT_TRUE(shop->Owner().ActiveSelf());
  EXPECT_EQ(shop->coins->text, "2000");
  EXPECT_EQ(shop->skinItems[0]->state, SkinItem::kInUse);
}

// The player may close the panel before the native layer answers: the
// reward is owed all the same, once.
TEST_F(RewardPanelsTest, AReplyAfterThePanelClosedPaysOnceAndASecondReplyNothing) {
  GetCoinsPanel& panel = Open<GetCoinsPanel>(&MainPanel::coinsBtn);
  Tap(*panel.freeBtn);
  Tap(*panel.noBtn);
  LetItLeave();
  ASSERT_EQ(Panel<GetCoinsPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_EQ(Progress().Coins(), 2000);
  EXPECT_EQ(Home().coins->text, "2000");
  EXPECT_EQ(LastAlert(), "Congratulations on successfully get 2000 coins!");
  AnswerVideo(true);
  AnswerVideo(false);
  EXPECT_EQ(Progress().Coins(), 2000);
  EXPECT_EQ(host.ParametersOf("ADShowAlert").size(), 1u);

  // Two taps before one answer are one video: the answer pays once.
  Tap(*Open<BrawnPanel>(&MainPanel::brawnBtn).freeBtn);
  Tap(*Panel<BrawnPanel>()->freeBtn);
  const int brawns = Progress().Brawns();
  AnswerVideo(true);
  AnswerVideo(true);
  EXPECT_EQ(Progress().Brawns(), brawns + 10);
}

TEST_F(RewardPanelsTest, ThePackIsClaimedOnceWithTheTipsPanelAndStaysClaimedAfterARestart) {
  PackPanel& pack = Open<PackPanel>(&MainPanel::packBtn);
  ASSERT_TRUE(pack.getPackBtn->Owner().ActiveSelf());

  LanguageManager::mLanguage = Language::Chinese;
  Tap(*pack.getPackBtn);
  EXPECT_TRUE(log.Contains("获得礼包"));
  EXPECT_EQ(VideoRequests().back(), "GetPackItem");
  AnswerVideo(false);
  EXPECT_EQ(LastAlert(), "获得礼包奖励失败!");
  EXPECT_FALSE(Progress().IsGetPack());
  LanguageManager::mLanguage = Language::English;

  const int brawns = Progress().Brawns();
  Tap(*pack.getPackBtn);
  AnswerVideo(true);
  EXPECT_EQ(Progress().Coins(), 2000);
  EXPECT_EQ(Progress().Brawns(), brawns + 20);
  EXPECT_TRUE(Progress().IsGetPack());
  EXPECT_FALSE(pack.getPackBtn->Owner().ActiveSelf());
  EXPECT_NE(Panel<PackPanel>(), nullptr) << "the pack panel stays";
  TipsPanel* tips = Panel<TipsPanel>();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->countText->text, "Starter pack");
  EXPECT_EQ(Home().coins->text, "0") << "the home panel counts the pack in once the player confirms";
  Frames(40);
  Tap(*tips->getBtn);
  EXPECT_EQ(Home().coins->text, "2000");
  EXPECT_EQ(Home().brawns->text, std::to_string(brawns + 20) + "/10");

  // Closed and opened again, and after a restart: no way to claim it again.
  LetItLeave();
  Tap(*pack.closeBtn);
  LetItLeave();
  EXPECT_FALSE(Open<PackPanel>(&MainPanel::packBtn).getPackBtn->Owner().ActiveSelf());
  UIManager::Instance().HidePanel<PackPanel>();
  LetItLeave();
  BrawnManager::ResetInstance();
  EXPECT_FALSE(Open<PackPanel>(&MainPanel::packBtn).getPackBtn->Owner().ActiveSelf());
  EXPECT_EQ(host.ParametersOf("ADShowAlert").size(), 1u) << "the pack's grant shows no alert";
}

TEST_F(RewardPanelsTest, ThePackIsPaidWhenItsReplyComesAfterThePanelClosed) {
  PackPanel& pack = Open<PackPanel>(&MainPanel::packBtn);
  Tap(*pack.getPackBtn);
  Tap(*pack.closeBtn);
  LetItLeave();
  ASSERT_EQ(Panel<PackPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_TRUE(Progress().IsGetPack());
  EXPECT_EQ(Progress().Coins(), 2000);
  EXPECT_NE(Panel<TipsPanel>(), nullptr);
}

// On a store file: what the game shows as paid or bought is on disk by then,
// so a kill at that moment loses nothing.
class RewardsOnDiskTest : public RewardPanelsTest {
 protected:
  RewardsOnDiskTest() {
    engine::InstallSettings(engine::KeyValueStore::OpenFile(StorePath()));
    BrawnManager::ResetInstance();
  }
  std::string StorePath() const { return folder.File("settings.db"); }
  // The value as a fresh start after a kill would read it.
  int OnDisk(const std::string& key) const { return engine::KeyValueStore::OpenFile(StorePath())->GetInt(key, -1); }

  engine::testing::TempFolder folder;
};

TEST_F(RewardsOnDiskTest, AGrantOrAPurchaseIsStoredBeforeItsSuccessShows) {
  Enter("MainScene");
  Tap(*Open<GetCoinsPanel>(&MainPanel::coinsBtn).freeBtn);
  AnswerVideo(true);
  ASSERT_FALSE(LastAlert().empty());
  EXPECT_EQ(OnDisk("TestCoins"), 2000);
  LetItLeave();

  SkinShopPanel& shop = Open<SkinShopPanel>(&MainPanel::shopBtn);
  const int price = shop.skinItems[1]->price;
  Tap(*shop.skinItems[1]->buyBtn);
  ASSERT_EQ(shop.skinItems[1]->state, SkinItem::kOwned);
  EXPECT_EQ(OnDisk("TestCoins"), 2000 - price);
  EXPECT_EQ(OnDisk("KorriItemSkin1"), SkinItem::kOwned);
  Tap(*shop.skinItems[1]->UseBtn);
  EXPECT_EQ(OnDisk("CurrentKorriSkinNum"), 1);
  Tap(*shop.CloseBtn);
  LetItLeave();

  const int brawns = Progress().Brawns();
  Tap(*Open<PackPanel>(&MainPanel::packBtn).getPackBtn);
  AnswerVideo(true);
  ASSERT_NE(Panel<TipsPanel>(), nullptr);
  EXPECT_EQ(OnDisk("TestPackGetState"), 1);
  EXPECT_EQ(OnDisk("TestBrawns"), brawns + 20);
  EXPECT_EQ(OnDisk("TestCoins"), 4000 - price);
}

}  // namespace
