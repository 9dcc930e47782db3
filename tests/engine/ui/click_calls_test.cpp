// Clicks wired in template data: a button's click runs the operations its
// template names, with their arguments, after the code's subscribers; a
// call that names something the template does not have is reported when
// the template is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::SceneObject;
using engine::ui::Button;

// Builds small scenes from JSON in which a button names operations of another component, clicks
// the button and checks what ran. ClickTarget's operations write to this one list, and so does the
// subscriber added in code, so its order is the order in which things ran. Build makes the scene
// and Click calls the button's handler directly; mistakes in the template are looked for in the
// log.
std::vector<std::string> g_clickCalls;

// Keeps its record outside itself, so the list can still be read after the component has been
// destroyed. One operation takes no argument and the other takes an integer, which covers both
// kinds of call.
class ClickTarget : public engine::Component {
 public:
  void Ring() { g_clickCalls.push_back("ring"); }
  void Pick(int day) { g_clickCalls.push_back("pick " + std::to_string(day)); }
  // The strings given here are the names a template's "operation" must match.
  static void Describe(engine::TypeBuilder<ClickTarget>& t) {
    t.Operation("Ring", &ClickTarget::Ring).Operation("Pick", &ClickTarget::Pick);
  }
};
ENGINE_REGISTER_COMPONENT(ClickTarget)

class ClickCallsTest : public testsupport::RuntimeTest {
 protected:
  // The list is global and outlives the fixture, so entries from an earlier test would otherwise
  // still be in it.
  ClickCallsTest() { g_clickCalls.clear(); }

  // A root holding the target and one button whose calls are `calls`.
  SceneObject* Build(const nlohmann::json& calls) {
    const nlohmann::json doc = {
        {"name", "Root"},
        {"components", {{{"type", "ClickTarget"}}}},
        {"children",
         {{{"name", "Form"},
           {"children", {{{"name", "Day"}, {"components", {{{"type", "Button"}, {"onClickCalls", calls}}}}}}}}}}};
    return engine::Resources::Instantiate(doc, "inline");
  }
  // Skips pointer input and hit testing, so a refusal to click has to come from the button's own
  // handler.
  static void Click(SceneObject* root) { root->Find("Form/Day")->GetComponent<Button>()->OnPointerClick({}); }
};

TEST_F(ClickCallsTest, AClickRunsItsCallsInOrderWithTheirArgumentsAfterTheCodesSubscribers) {
  SceneObject* root = Build({{{"object", ""}, {"component", "ClickTarget"}, {"operation", "Ring"}},
                             {{"object", ""}, {"component", "ClickTarget"}, {"operation", "Pick"}, {"argument", 3}}});
  ASSERT_NE(root, nullptr);
  // The message after << is evaluated only when the check fails, that is when there is a line, so
  // front() is not called on an empty log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
  // Subscribed after the template's calls were set up, yet expected to run before them: the order
  // does not follow who was added first.
  root->Find("Form/Day")->GetComponent<Button>()->onClick.Subscribe([] { g_clickCalls.push_back("code"); });
  Click(root);
  // The second click shows that neither the calls nor the argument 3 are used up by the first.
  Click(root);
  EXPECT_EQ(g_clickCalls, (std::vector<std::string>{"code", "ring", "pick 3", "code", "ring", "pick 3"}));
}

TEST_F(ClickCallsTest, AButtonThatCannotBeUsedRunsNothing) {
  SceneObject* root =
      Build(nlohmann::json::array({{{"object", ""}, {"component", "ClickTarget"}, {"operation", "Ring"}}}));
  root->Find("Form/Day")->GetComponent<Button>()->interactable = false;
  Click(root);
  EXPECT_TRUE(g_clickCalls.empty());
}

TEST_F(ClickCallsTest, ACallWhoseComponentIsGoneIsSkippedAndSaysSo) {
  SceneObject* root =
      Build(nlohmann::json::array({{{"object", ""}, {"component", "ClickTarget"}, {"operation", "Ring"}}}));
  engine::Destroy(root->GetComponent<ClickTarget>());
  // Destroy takes effect with the frame, so one has to pass before the click. The button itself
  // stays and still holds its call.
  Frames(1);
  Click(root);
  EXPECT_TRUE(g_clickCalls.empty());
  EXPECT_TRUE(log.Contains("lost its component"));
}

TEST_F(ClickCallsTest, CallsNamingWhatTheTemplateDoesNotHaveAreReportedWhenItIsBuilt) {
  // One faulty call, with the piece of the log message that must point out its fault.
  struct Row {
    const char* why;
    nlohmann::json call;
    const char* reported;
  };
  const Row rows[] = {
      {"no such object",
       {{"object", "Form/Nope"}, {"component", "ClickTarget"}, {"operation", "Ring"}},
       "names no object"},
      {"no such type", {{"object", ""}, {"component", "NoSuchType"}, {"operation", "Ring"}}, "unknown type"},
      {"type not on the object",
       {{"object", "Form"}, {"component", "ClickTarget"}, {"operation", "Ring"}},
       "has no ClickTarget"},
      {"no such operation",
       {{"object", ""}, {"component", "ClickTarget"}, {"operation", "Rign"}},
       "has no operation 'Rign'"},
      {"argument it does not take",
       {{"object", ""}, {"component", "ClickTarget"}, {"operation", "Ring"}, {"argument", 1}},
       "takes no argument"},
      {"argument missing", {{"object", ""}, {"component", "ClickTarget"}, {"operation", "Pick"}}, "needs an argument"},
      {"argument not an integer",
       {{"object", ""}, {"component", "ClickTarget"}, {"operation", "Pick"}, {"argument", "3"}},
       "must be an integer"},
      {"no operation named", {{"object", ""}, {"component", "ClickTarget"}}, "needs \"object\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Without clearing, a message left by an earlier row could satisfy this row's checks.
    log.Clear();
    g_clickCalls.clear();
    // json::array makes a list of one call; plain braces around a single value can be read as that
    // value itself.
    SceneObject* root = Build(nlohmann::json::array({row.call}));
    // A faulty call is reported but does not stop the rest of the template from being built.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains(row.reported));
    EXPECT_TRUE(log.Contains("Button.onClickCalls' cannot take"));
    Click(root);
    EXPECT_TRUE(g_clickCalls.empty()) << "a call the template got wrong runs nothing";
  }
}

}  // namespace
