#pragma once
// A JNI local reference released when it goes out of scope, so that every
// path out of a call (the failures included) gives its handles back.
#include <jni.h>

#include <utility>

namespace engine {

template <typename T>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
  ~LocalRef() {
    if (m_ref) m_env->DeleteLocalRef(m_ref);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_ref(std::exchange(other.m_ref, nullptr)) {}

  T Get() const { return m_ref; }
  explicit operator bool() const { return m_ref != nullptr; }

 private:
  JNIEnv* m_env;
  T m_ref;
};

}  // namespace engine
