// The one-per-run rule for components: the first one registers and survives
// scene loads; a copy removes its object and runs none of its hooks.
#include "engine/runtime/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

// Appends what each instance runs to one shared record, named by its object.
class OnePerRun : public engine::Singleton<OnePerRun> {
 public:
  static inline std::vector<std::string> record;

 protected:
  void OnCreateInstance() override { Note("create"); }
  void OnDuplicate() override { Note("duplicate"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    if (!m_updated) Note("update");
    m_updated = true;
  }
  void OnDestroyInstance() override { Note("destroy"); }

 private:
  void Note(const char* what) { record.push_back(Owner().Name() + " " + what); }
  bool m_updated = false;
};

class SingletonTest : public testsupport::RuntimeTest {
 protected:
  SingletonTest() {
    OnePerRun::record.clear();
    runtime.Scenes().Register("Next", [] { engine::CreateObject("copy")->AddComponent<OnePerRun>(); });
  }
  ~SingletonTest() override { OnePerRun::record.clear(); }

  static OnePerRun* Make(std::string name) { return engine::CreateObject(std::move(name))->AddComponent<OnePerRun>(); }
};

TEST_F(SingletonTest, TheFirstSurvivesSceneLoadsAndACopyRunsNoHookOfItsOwn) {
  OnePerRun* first = Make("first");
  Make("copy");  // in the same frame, before either has started
  Frames(2);
  EXPECT_EQ(OnePerRun::Instance(), first);
  EXPECT_EQ(runtime.Find("copy"), nullptr);
  EXPECT_EQ(OnePerRun::record,
            (std::vector<std::string>{"first create", "copy duplicate", "first start", "first update"}));

  runtime.Scenes().LoadScene("Next");
  Frames(2);
  EXPECT_EQ(OnePerRun::Instance(), first) << "the first survives the load; the scene's own copy gives way";
  EXPECT_EQ(runtime.Find("copy"), nullptr);
}

TEST_F(SingletonTest, OnceTheFirstIsGoneTheNextOneRegisters) {
  OnePerRun* first = Make("first");
  engine::Destroy(&first->Owner());
  Frames(1);
  EXPECT_EQ(OnePerRun::Instance(), nullptr);

  OnePerRun* second = Make("second");
  EXPECT_EQ(OnePerRun::Instance(), second);
  EXPECT_TRUE(second->IsInstance());
  EXPECT_EQ(OnePerRun::record, (std::vector<std::string>{"first create", "first start", "first update", "first destroy",
                                                         "second create"}));
}

}  // namespace
