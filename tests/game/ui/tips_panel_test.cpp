// The reward notice's queue: a notice given while another shows waits for
// the one in front to be taken, and every follow-up runs once, in order.
#include "game/ui/tips_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ui_flow_fixture.h"

namespace {

class TipsQueueTest : public testsupport::FlowTest {
 protected:
  TipsQueueTest() { Enter("MainScene"); }

  // What a granting feature does: show the panel, then fill it.
  TipsPanel& Notify(int type, int count, std::string name) {
    TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>();
    EXPECT_NE(tips, nullptr);
    tips->UpdateContext(type, count, [this, name] { taken.push_back(name); });
    return *tips;
  }
  void TakeNotice() {
    Frames(40);  // lets the pop-in finish
    TipsPanel* tips = Panel<TipsPanel>();
    ASSERT_NE(tips, nullptr);
    Tap(*tips->getBtn);
  }

  std::vector<std::string> taken;
};

TEST_F(TipsQueueTest, ASecondNoticeWaitsForTheFirstAndEachFollowUpRunsOnceInOrder) {
  TipsPanel& tips = Notify(1, 300, "wheel");
  Frames(10);
  Notify(2, 3, "bag");
  Notify(1, 50, "grid");
  EXPECT_EQ(tips.countText->text, "300") << "the notice on screen stays until it is taken";
  EXPECT_EQ(tips.WaitingNotices(), 2u);

  TakeNotice();
  EXPECT_EQ(taken, std::vector<std::string>({"wheel"}));
  ASSERT_EQ(Panel<TipsPanel>(), &tips) << "the panel stays up for the notices waiting";
  EXPECT_EQ(tips.countText->text, "3");
  EXPECT_EQ(tips.image->Sprite(), tips.sprites[1]) << "the brawn notice shows the brawn icon";

  TakeNotice();
  TakeNotice();
  EXPECT_EQ(taken, std::vector<std::string>({"wheel", "bag", "grid"}));
  RunFor(1.0f);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr) << "gone after the last notice";

  // A fresh notice after the queue has run dry shows at once.
  Notify(1, 100, "again");
  EXPECT_EQ(Panel<TipsPanel>()->countText->text, "100");
  TakeNotice();
  EXPECT_EQ(taken.back(), "again");
  EXPECT_EQ(taken.size(), 4u);
}

TEST_F(TipsQueueTest, ANoticeWithoutFollowUpIsTakenLikeAnyOther) {
  TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>();
  tips->UpdateContext(1, 200, nullptr);
  Notify(2, 1, "after");
  TakeNotice();
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(tips->countText->text, "1");
  TakeNotice();
  EXPECT_EQ(taken, std::vector<std::string>({"after"}));
}

}  // namespace
