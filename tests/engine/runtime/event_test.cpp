// Class-level events: order, removal while raising, owners that are gone.
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

// The event is static, so its subscribers outlive a single test unless they are cleared.
struct Tower {
  static inline engine::Event<int> OnTurned;
};

class Listener : public engine::Component {
 public:
  std::vector<int>* seen = nullptr;
  bool unsubscribeOnCall = false;
  bool destroyOnCall = false;

  // Each call adds one more subscription for the same object and method; nothing here filters
  // duplicates.
  void Subscribe() { Tower::OnTurned.Subscribe(this, &Listener::Handle); }
  // Records the value first, because destroyOnCall ends this component inside its own handler.
  // Nothing may touch a member after that last statement.
  void Handle(int v) {
    seen->push_back(v);
    if (unsubscribeOnCall) Tower::OnTurned.Unsubscribe(this, &Listener::Handle);
    if (destroyOnCall) engine::Runtime::Current().DestroyImmediate(&Owner());
  }
};

class EventTest : public testsupport::RuntimeTest {
 protected:
  // Several tests subscribe lambdas that capture their local vectors by reference; clearing here
  // keeps the next test from raising into them.
  ~EventTest() override { Tower::OnTurned.Clear(); }
  Listener* MakeListener(std::vector<int>* seen) {
    auto* l = runtime.CreateObject("listener")->AddComponent<Listener>();
    l->seen = seen;
    l->Subscribe();
    return l;
  }
};

TEST_F(EventTest, RaisedInSubscriptionOrderAndNothingWithoutSubscribers) {
  Tower::OnTurned.Raise(1);  // no subscriber: nothing happens
  std::vector<int> order;
  Tower::OnTurned.Subscribe([&](int) { order.push_back(1); });
  Tower::OnTurned.Subscribe([&](int) { order.push_back(2); });
  Tower::OnTurned.Subscribe([&](int) { order.push_back(3); });
  Tower::OnTurned.Raise(0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EventTest, HandlerUnsubscribingItselfDuringRaiseIsSafe) {
  std::vector<int> first, second;
  MakeListener(&first)->unsubscribeOnCall = true;
  MakeListener(&second);
  // The first raise reaches both listeners and the first one leaves during it; the second listener
  // must still get 5, and it alone gets 6.
  Tower::OnTurned.Raise(5);
  Tower::OnTurned.Raise(6);
  EXPECT_EQ(first, (std::vector<int>{5}));
  EXPECT_EQ(second, (std::vector<int>{5, 6}));
}

TEST_F(EventTest, HandlerDestroyingItsObjectDuringRaiseIsSafe) {
  std::vector<int> first, second;
  MakeListener(&first)->destroyOnCall = true;
  MakeListener(&second);
  Tower::OnTurned.Raise(7);
  Tower::OnTurned.Raise(8);
  EXPECT_EQ(first, (std::vector<int>{7}));
  EXPECT_EQ(second, (std::vector<int>{7, 8}));
  // Nobody unsubscribed by hand: of the two subscriptions only the living listener's remains.
  EXPECT_EQ(Tower::OnTurned.SubscriberCount(), 1u) << "the dead owner's handler is dropped";
}

TEST_F(EventTest, DuplicateSubscriptionRunsTwiceAndUnsubscribeRemovesOne) {
  std::vector<int> seen;
  Listener* l = MakeListener(&seen);
  l->Subscribe();
  Tower::OnTurned.Raise(1);
  // One of the two equal subscriptions goes, so the first raise records 1 twice and the second
  // records 2 once.
  Tower::OnTurned.Unsubscribe(l, &Listener::Handle);
  Tower::OnTurned.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(EventTest, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
  std::vector<int> seen;
  Tower::OnTurned.Subscribe([&](int v) {
    // If the new handler ran within the same raise, seen would hold 10. The raise of 2 adds no
    // further handler, so the one added before yields just 20.
    if (v == 1) Tower::OnTurned.Subscribe([&](int w) { seen.push_back(w * 10); });
  });
  Tower::OnTurned.Raise(1);
  EXPECT_TRUE(seen.empty());
  Tower::OnTurned.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{20}));
}

}  // namespace
