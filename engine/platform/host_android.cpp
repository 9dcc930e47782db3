/*
 * Carries calls between the engine and Java through JNI, in both directions. Going out, Call looks
 * up a method on the current activity by name and runs it, and AndroidHaptics does the same on a
 * vibrator object it keeps. Coming in, Java's sendMessage lands in SendMessage, which posts to the
 * queue of the host in g_receiver. Java failures show up as pending exceptions, which
 * TakeJavaException clears and logs so that later JNI calls are allowed again. AndroidHaptics uses
 * its host even in its destructor, so the host must outlive it.
 */
#include "engine/platform/host_android.h"

#include <mutex>

#include "engine/platform/jni/jni_text.h"
#include "engine/platform/jni/local_ref.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {

// Held both while g_receiver changes and while a message is posted through it, so a host cannot be
// destroyed halfway through a post.
std::mutex g_receiverMutex;
AndroidHost* g_receiver = nullptr;  // the host that sendMessage posts to

// Copies the UTF-16 units and converts them here, because JNI's own UTF functions give modified
// UTF-8, which differs for NUL and for characters outside the basic plane. A null string becomes
// an empty one.
std::string ToUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

// Returns a new local reference, which callers wrap in LocalRef, or null with an exception pending
// when Java cannot make the string. The length is passed along, so a NUL inside the text does not
// end it.
jstring ToJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Call names become Java method names; anything but a Java identifier
// (which JNI would read as modified UTF-8, or cut at a NUL) cannot name one.
bool IsJavaIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char ch : name) {
    const bool ok =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$';
    if (!ok) return false;
  }
  return true;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring method, jstring argument) {
  // Both strings are converted before the lock is taken, which keeps the time under it short.
  std::string methodText = ToUtf8(env, method);
  std::string argumentText = ToUtf8(env, argument);
  std::lock_guard lock(g_receiverMutex);
  if (!g_receiver) {
    LogWarning("host", "message '" + methodText + "' arrived with no host layer to take it");
    return;
  }
  g_receiver->Messages().Post(std::move(methodText), std::move(argumentText));
}

// FindClass gives a local reference that ends with the native frame, so the class is kept as a
// global one. An empty name means no class is wanted and gives null without a log line; a class
// that is not found is logged.
jclass GlobalClass(JNIEnv* env, const std::string& name) {
  if (name.empty()) return nullptr;
  LocalRef<jclass> local(env, env->FindClass(name.c_str()));
  if (!local) {
    TakeJavaException(env, "class " + name);
    return nullptr;
  }
  return static_cast<jclass>(env->NewGlobalRef(local.Get()));
}

}  // namespace

bool TakeJavaException(JNIEnv* env, std::string_view what) {
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  if (!thrown) return false;
  // The exception has to be cleared before the lookups below, since FindClass and GetMethodID may
  // not run while one is pending. `thrown` still holds the object.
  env->ExceptionClear();
  std::string description = "a Java exception";
  LocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
  const jmethodID toString =
      throwable ? env->GetMethodID(throwable.Get(), "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.Get(), toString)));
    // toString is Java code and can throw as well. That second exception is dropped and the
    // general description stays.
    if (env->ExceptionCheck()) env->ExceptionClear();
    else description = ToUtf8(env, text.Get());
  }
  LogWarning("host", std::string(what) + ": " + description);
  return true;
}

// ---------------------------------------------------------------------------
// AndroidHost

AndroidHost::AndroidHost(JavaVM* vm, AndroidHostDef def) : m_vm(vm), m_def(std::move(def)) {
  JNIEnv* env = Env();
  // Without an environment both classes stay null and IsValid() is false.
  if (!env) return;
  m_activityClass = GlobalClass(env, m_def.activityClass);
  m_messageClass = GlobalClass(env, m_def.messageClass);
  // Calls to the activity need only the activity class, so a host without a message class still
  // works in that direction.
  if (!m_messageClass) return;
  static const JNINativeMethod kSendMessage{const_cast<char*>("sendMessage"),
                                            const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                                            reinterpret_cast<void*>(&SendMessage)};
  if (env->RegisterNatives(m_messageClass, &kSendMessage, 1) != JNI_OK) {
    TakeJavaException(env, m_def.messageClass + ".sendMessage");
    return;
  }
  // Reached only once sendMessage is bound. A host made later replaces an earlier one as the
  // receiver.
  std::lock_guard lock(g_receiverMutex);
  g_receiver = this;
}

AndroidHost::~AndroidHost() {
  {
    std::lock_guard lock(g_receiverMutex);
    // A newer host may have taken over in the meantime, and its place must not be cleared.
    if (g_receiver == this) g_receiver = nullptr;
  }
  JNIEnv* env = Env();
  if (!env) return;
  if (m_messageClass) env->DeleteGlobalRef(m_messageClass);
  if (m_activityClass) env->DeleteGlobalRef(m_activityClass);
}

// A JNIEnv belongs to one thread, so it is asked for at each use and not stored. GetEnv succeeds
// on a thread the VM already knows; any other thread is attached first.
JNIEnv* AndroidHost::Env() const {
  void* env = nullptr;
  if (m_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
  if (m_vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
  LogError("host", "this thread cannot be attached to the Java VM");
  return nullptr;
}

jobject AndroidHost::CurrentActivity(JNIEnv* env) const {
  if (!m_activityClass) return nullptr;
  // The getter's name and signature come from the definition, so both must match the Java method
  // exactly. With the default signature the object is declared as a Context, and its methods are
  // later looked up on its actual class.
  const jmethodID getter =
      env->GetStaticMethodID(m_activityClass, m_def.activityGetter.c_str(), m_def.activityGetterSignature.c_str());
  if (!getter) {
    TakeJavaException(env, m_def.activityClass + "." + m_def.activityGetter);
    return nullptr;
  }
  jobject activity = env->CallStaticObjectMethod(m_activityClass, getter);
  if (TakeJavaException(env, m_def.activityGetter)) return nullptr;
  if (!activity) LogWarning("host", "there is no current activity");
  return activity;
}

// NoSuchMethod means the name is not an identifier or the activity has no such method taking one
// String and returning void. Failed covers the rest: no environment, no activity, no parameter
// string, or an exception thrown by the method.
HostCallResult AndroidHost::Call(std::string_view name, std::string_view parameter) {
  JNIEnv* env = Env();
  if (!env) return HostCallResult::Failed;
  if (!IsJavaIdentifier(name)) {
    // Cut to 64 bytes so that a long bad name cannot flood the log.
    LogWarning("host", "'" + std::string(name.substr(0, 64)) + "' cannot name a method of the activity");
    return HostCallResult::NoSuchMethod;
  }
  // The activity and its class are fetched afresh for every call and given
  // back before returning; only the class that hands out the activity is kept.
  LocalRef<jobject> activity(env, CurrentActivity(env));
  if (!activity) return HostCallResult::Failed;
  LocalRef<jclass> type(env, env->GetObjectClass(activity.Get()));
  const std::string method(name);
  const jmethodID target = env->GetMethodID(type.Get(), method.c_str(), "(Ljava/lang/String;)V");
  if (!target) {
    TakeJavaException(env, "the activity has no method " + method + "(String)");
    return HostCallResult::NoSuchMethod;
  }
  LocalRef<jstring> argument(env, ToJava(env, parameter));
  if (!argument) {
    TakeJavaException(env, "the parameter of " + method);
    return HostCallResult::Failed;
  }
  // Runs on the calling thread and returns when the Java method does; nothing here moves it to the
  // UI thread.
  env->CallVoidMethod(activity.Get(), target, argument.Get());
  if (TakeJavaException(env, method)) return HostCallResult::Failed;
  return HostCallResult::Done;
}

// Each failure on the way gives an empty string, so callers must be ready for a device whose
// language is unknown.
std::string AndroidHost::DeviceLanguage() {
  JNIEnv* env = Env();
  if (!env) return {};
  LocalRef<jclass> locale(env, env->FindClass("java/util/Locale"));
  if (!locale) {
    TakeJavaException(env, "java.util.Locale");
    return {};
  }
  const jmethodID getDefault = env->GetStaticMethodID(locale.Get(), "getDefault", "()Ljava/util/Locale;");
  const jmethodID toString = env->GetMethodID(locale.Get(), "toString", "()Ljava/lang/String;");
  if (!getDefault || !toString) {
    TakeJavaException(env, "java.util.Locale");
    return {};
  }
  LocalRef<jobject> current(env, env->CallStaticObjectMethod(locale.Get(), getDefault));
  if (TakeJavaException(env, "Locale.getDefault") || !current) return {};
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(current.Get(), toString)));
  if (TakeJavaException(env, "Locale.toString")) return {};
  return ToUtf8(env, text.Get());
}

// ---------------------------------------------------------------------------
// AndroidHaptics

AndroidHaptics::~AndroidHaptics() {
  // If the service was never fetched there is nothing to release, and the thread need not be
  // attached for it.
  if (!m_vibrator) return;
  if (JNIEnv* env = m_host.Env()) env->DeleteGlobalRef(m_vibrator);
}

// Only success is remembered: after a failure m_vibrator stays null and the next call tries again.
jobject AndroidHaptics::Vibrator(JNIEnv* env) {
  if (m_vibrator) return m_vibrator;
  LocalRef<jobject> activity(env, m_host.CurrentActivity(env));
  if (!activity) return nullptr;
  LocalRef<jclass> type(env, env->GetObjectClass(activity.Get()));
  const jmethodID getService =
      env->GetMethodID(type.Get(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
  if (!getService) {
    TakeJavaException(env, "getSystemService");
    return nullptr;
  }
  LocalRef<jstring> name(env, ToJava(env, "vibrator"));
  LocalRef<jobject> service(env, env->CallObjectMethod(activity.Get(), getService, name.Get()));
  if (TakeJavaException(env, "getSystemService(\"vibrator\")")) return nullptr;
  if (!service) {
    LogWarning("haptics", "the activity has no vibrator service");
    return nullptr;
  }
  // The local reference ends with this function; the global one stays valid across calls and on
  // other threads.
  m_vibrator = env->NewGlobalRef(service.Get());
  return m_vibrator;
}

// The signature selects among Java's overloads of the same name, and the arguments must match it
// in number, order and type. They come as an array so that one function serves them all; null goes
// with "()V". Failures are logged and not reported to the caller.
void AndroidHaptics::Invoke(const char* method, const char* signature, const jvalue* arguments) {
  JNIEnv* env = m_host.Env();
  if (!env) return;
  jobject vibrator = Vibrator(env);
  if (!vibrator) return;
  LocalRef<jclass> type(env, env->GetObjectClass(vibrator));
  const jmethodID target = env->GetMethodID(type.Get(), method, signature);
  if (!target) {
    TakeJavaException(env, std::string("vibrator.") + method + signature);
    return;
  }
  env->CallVoidMethodA(vibrator, target, arguments);
  TakeJavaException(env, std::string("vibrator.") + method);
}

void AndroidHaptics::Vibrate() { Invoke("vibrate", "()V", nullptr); }

void AndroidHaptics::Vibrate(int64_t milliseconds) {
  jvalue argument;
  // `j` is the long member of jvalue, matching the J in the signature.
  argument.j = milliseconds;
  Invoke("vibrate", "(J)V", &argument);
}

void AndroidHaptics::Vibrate(std::span<const int64_t> pattern, int32_t repeat) {
  JNIEnv* env = m_host.Env();
  if (!env) return;
  LocalRef<jlongArray> array(env, env->NewLongArray(static_cast<jsize>(pattern.size())));
  if (!array) {
    TakeJavaException(env, "vibration pattern");
    return;
  }
  static_assert(sizeof(jlong) == sizeof(int64_t));
  // The pattern is copied into the Java array, so the span need only last for this call.
  env->SetLongArrayRegion(array.Get(), 0, static_cast<jsize>(pattern.size()),
                          reinterpret_cast<const jlong*>(pattern.data()));
  jvalue arguments[2];
  arguments[0].l = array.Get();
  arguments[1].i = repeat;
  // "[J" is the long array and "I" the int, in the order of `arguments`. `array` is released only
  // after Invoke returns.
  Invoke("vibrate", "([JI)V", arguments);
}

void AndroidHaptics::Cancel() { Invoke("cancel", "()V", nullptr); }

}  // namespace engine
