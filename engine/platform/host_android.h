#pragma once
// The host layer on Android: every call invokes the method of that name,
// taking one String, on the app's current activity through JNI; messages
// come back through a static native method `sendMessage(String method,
// String argument)` of a Java class of the app, from any Java thread.
//
// Built against the JDK's jni.h on every machine; tests run it in a real JVM.
#include <jni.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/input/haptics.h"
#include "engine/platform/host_layer.h"

namespace engine {

struct AndroidHostDef {
  // The class and static method that hand out the current activity.
  std::string activityClass = "org/libsdl/app/SDLActivity";
  std::string activityGetter = "getContext";
  std::string activityGetterSignature = "()Landroid/content/Context;";
  // The class whose `static native void sendMessage(String, String)` the
  // native layer calls to reach the game; "" when messages come another way.
  std::string messageClass;
};

class AndroidHost : public HostLayer {
 public:
  // Resolves the classes on this thread (one that sees the app's class
  // loader, such as the thread that loaded the library) and binds
  // sendMessage. One host at a time receives messages.
  AndroidHost(JavaVM* vm, AndroidHostDef def);
  ~AndroidHost() override;
  AndroidHost(const AndroidHost&) = delete;
  AndroidHost& operator=(const AndroidHost&) = delete;

  // True when the activity class was found; without it every call fails.
  bool IsValid() const { return m_activityClass != nullptr; }

  HostCallResult Call(std::string_view name, std::string_view parameter) override;
  // java.util.Locale.getDefault(), "zh_CN_#Hans" and the like.
  std::string DeviceLanguage() override;

  // The current activity as a new local reference (null, and logged, when
  // there is none); the caller deletes it.
  jobject CurrentActivity(JNIEnv* env) const;
  // The calling thread's JNI environment, attaching the thread if needed.
  JNIEnv* Env() const;

 private:
  JavaVM* m_vm;
  AndroidHostDef m_def;
  jclass m_activityClass = nullptr;  // global reference
  jclass m_messageClass = nullptr;   // global reference
};

// The activity's "vibrator" system service, fetched on first use.
class AndroidHaptics : public Haptics {
 public:
  explicit AndroidHaptics(AndroidHost& host) : m_host(host) {}
  ~AndroidHaptics() override;

  void Vibrate() override;
  void Vibrate(int64_t milliseconds) override;
  void Vibrate(std::span<const int64_t> pattern, int32_t repeat) override;
  void Cancel() override;

 private:
  // The vibrator service (a global reference), or null when the activity has none.
  jobject Vibrator(JNIEnv* env);
  void Invoke(const char* method, const char* signature, const jvalue* arguments);

  AndroidHost& m_host;
  jobject m_vibrator = nullptr;
};

// True and cleared when a Java exception is pending; its description is
// logged under `what`.
bool TakeJavaException(JNIEnv* env, std::string_view what);

}  // namespace engine
