// The Android host layer against a real Java VM: a test activity records
// what each call delivered and answers through the native message entry.
// Its own executable: a VM can be created once per process, and its signal
// handling wants its own sanitizer options.
#include <gtest/gtest.h>
#include <jni.h>

#include "engine/platform/host_android.h"
#include "engine/platform/jni/jni_text.h"
#include "game/bridge/client_ide_message.h"
#include "game/bridge/client_ide_system.h"
#include "game/localisation/language_manager.h"
#include "tests/support/runtime_fixture.h"

namespace {

// Set by main before the tests run; the fixture hands it to the host at construction.
JavaVM* g_vm = nullptr;

// GetEnv answers for the calling thread and gives null on one that is not attached. The tests run
// on the thread that created the VM, which JNI_CreateJavaVM attaches.
JNIEnv* Env() {
  void* env = nullptr;
  g_vm->GetEnv(&env, JNI_VERSION_1_6);
  return static_cast<JNIEnv*>(env);
}

engine::AndroidHostDef TestDef() {
  engine::AndroidHostDef def;
  def.activityClass = "spindrop/test/TestActivity";
  def.activityGetter = "currentActivity";
  // JNI matches the return type exactly, so the getter must be declared to return Object, not the
  // activity's own class.
  def.activityGetterSignature = "()Ljava/lang/Object;";
  def.messageClass = "spindrop/test/HostBridge";
  return def;
}

// Calls a static String() or void(String, String) method of the test activity.
std::string TakeReceived() {
  JNIEnv* env = Env();
  jclass type = env->FindClass("spindrop/test/TestActivity");
  jmethodID take = env->GetStaticMethodID(type, "takeReceived", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, take));
  // The text is fetched as UTF-16 units and converted here, because JNI's own UTF calls use
  // modified UTF-8, where a zero character takes two bytes and an emoji six.
  std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, env->GetStringLength(text), reinterpret_cast<jchar*>(units.data()));
  std::string out = engine::Utf16ToUtf8(units);
  // Control does not return to Java between tests, so local references would pile up unless
  // released by hand.
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(type);
  return out;
}

void SetJavaLocale(const char* language, const char* country) {
  JNIEnv* env = Env();
  jclass type = env->FindClass("spindrop/test/TestActivity");
  jmethodID set = env->GetStaticMethodID(type, "setLocale", "(Ljava/lang/String;Ljava/lang/String;)V");
  // NewStringUTF expects modified UTF-8, which is the same as ASCII for codes such as zh and TW.
  jstring l = env->NewStringUTF(language);
  jstring c = env->NewStringUTF(country);
  env->CallStaticVoidMethod(type, set, l, c);
  env->DeleteLocalRef(l);
  env->DeleteLocalRef(c);
  env->DeleteLocalRef(type);
}

class AndroidHostTest : public testsupport::RuntimeTest {
 protected:
  // The record lives in the VM and outlasts a test, so what an earlier one left is taken and
  // dropped first.
  AndroidHostTest() { TakeReceived(); }
  ~AndroidHostTest() override { LanguageManager::mLanguage = Language::English; }

  // The order of these two members matters: the host is built before it is installed, and
  // uninstalled before it is destroyed.
  engine::AndroidHost host{g_vm, TestDef()};
  engine::ScopedHost installed{host};
};

TEST_F(AndroidHostTest, CallsReachTheActivityMethodOfTheirNameWithTheParameter) {
  ASSERT_TRUE(host.IsValid());
  ClientIdeSystem::Control("ADShowNative", "101");
  ClientIdeSystem::Control("onReqOperate", 3);
  ClientIdeSystem::Control("ADShowAlert", "进入下一关失败! 🎁");  // outside the basic plane too
  // The explicit length keeps the zero byte and the b after it; a plain literal would end at the
  // zero.
  ClientIdeSystem::Control("ADShowAlert", std::string_view("a\0b", 3));
  // The expected text holds a zero byte too, so its length is given: 17 + 15 + 40 + 15 = 87 bytes
  // for the four entries. The number 3 arrives as text.
  EXPECT_EQ(TakeReceived(),
            std::string("ADShowNative|101\nonReqOperate|3\nADShowAlert|进入下一关失败! 🎁\nADShowAlert|a\0b", 87));
}

TEST_F(AndroidHostTest, RepliesComeBackAsMessagesOnTheNextFrame) {
  // Adding the receiver calls onReady at once, which is why that entry comes first in the record
  // below.
  auto* receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
  std::vector<bool> videos;
  std::string mail;
  // The true argument makes the call go to TestADShowVideo, as the record shows.
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([&](bool ok) { videos.push_back(ok); }));
  ClientIdeSystem::Control("onChannelInfo", ChannelCallback([&](ChannelObj c) { mail = c.mail(); }));
  EXPECT_TRUE(videos.empty()) << "replies wait for the main thread's frame";
  Frames(1);
  EXPECT_EQ(videos, (std::vector<bool>{true}));
  EXPECT_EQ(mail, "客服@例子.中国");
  EXPECT_EQ(receiver->initChannel, Channel::oppo);
  EXPECT_EQ(TakeReceived(), "onReady|\nTestADShowVideo|Coins\nonChannelInfo|");
}

TEST_F(AndroidHostTest, AMissingMethodFailsTheCallAndKeepsTheRegisteredCallback) {
  auto* receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
  std::vector<bool> answers;
  const auto missing =
      ClientIdeSystem::Control("onInstallShortcut", BoolCallback([&](bool ok) { answers.push_back(ok); }));
  EXPECT_EQ(missing, engine::HostCallResult::NoSuchMethod);
  // The lookup wants a method of that name taking one String, even when the call gives no
  // parameter.
  EXPECT_EQ(ClientIdeSystem::Control("onLogout"), engine::HostCallResult::NoSuchMethod) << "onLogout(int) does not fit";
  // Here the method exists but throws, which is reported as Failed and logged, apart from
  // NoSuchMethod.
  EXPECT_EQ(ClientIdeSystem::Control("ADShowQuit"), engine::HostCallResult::Failed);
  EXPECT_TRUE(log.Contains("java.lang.IllegalStateException: quit refused"));
  EXPECT_TRUE(log.Contains("the activity has no method onInstallShortcut(String)"));
  // Most JNI calls are not allowed while an exception is pending, so a leftover one would upset
  // the next call.
  EXPECT_FALSE(Env()->ExceptionCheck()) << "no Java exception is left pending";

  // The callback stays queued although its call failed, so a later callBool message still reaches
  // it.
  ASSERT_EQ(receiver->ActionBool.size(), 1u);
  host.Messages().Post("callBool", "true");
  Frames(1);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_EQ(ClientIdeSystem::Control("not a method"), engine::HostCallResult::NoSuchMethod);
}

TEST_F(AndroidHostTest, TheDeviceLanguageIsTheJavaLocale) {
  SetJavaLocale("zh", "TW");
  EXPECT_EQ(host.DeviceLanguage(), "zh_TW");
  // The locale is set beforehand because the language is settled as the component is added, with
  // no frame in between.
  engine::CreateObject("language")->AddComponent<LanguageManager>();
  EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
  SetJavaLocale("ja", "JP");
  // The answer follows the change, so the host must not keep the first locale it read.
  EXPECT_EQ(host.DeviceLanguage(), "ja_JP");
}

TEST_F(AndroidHostTest, VibrationGoesToTheVibratorService) {
  engine::AndroidHaptics haptics(host);
  haptics.Vibrate();
  haptics.Vibrate(40);
  // Android reads a pattern as alternating pauses and pulses in milliseconds, here no wait, 10 on
  // and 20 off. The -1 means no repeat and is passed on as the last value.
  const int64_t pattern[] = {0, 10, 20};
  haptics.Vibrate(pattern, -1);
  haptics.Cancel();
  EXPECT_EQ(TakeReceived(), "vibrate\nvibrate|40\nvibrate|0,10,20,-1\ncancel");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string classPath = "-Djava.class.path=" SPINDROP_TEST_JAR;
  JavaVMOption options[1];
  // The option keeps a pointer into classPath, so that string has to live until the VM has been
  // created.
  options[0].optionString = classPath.data();
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = 1;
  args.options = options;
  // An option the VM does not know makes creation fail instead of being ignored.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&g_vm, &env, &args) != JNI_OK) {
    std::fprintf(stderr, "the Java VM could not be created\n");
    return 1;
  }
  // The VM is up before the first fixture is built and goes after the last; the result is held
  // across its shutdown.
  const int result = RUN_ALL_TESTS();
  g_vm->DestroyJavaVM();
  return result;
}
