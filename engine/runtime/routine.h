#pragma once
// Resumable routines: C++ coroutines that the frame loop resumes.
//
//   engine::Routine Fill() {
//     co_await engine::WaitSeconds(0.5f);        // game time: stands still at time scale 0
//     co_await engine::WaitRealSeconds(1.0f);    // real time
//     co_await engine::NextFrame();
//     co_await engine::WaitUntil([&] { return done; });
//     co_await Other();                          // runs another routine to its end
//   }
//   StartRoutine(Fill());                        // on a component: runs to its first wait now
//
// A routine belongs to the component that started it and is stopped when that
// component is destroyed, its object becomes inactive, or it is stopped explicitly.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double until = 0.0;  // target game or real time
  std::function<bool()> condition;
  uint64_t suspendedFrame = 0;
};

// What the scheduler keeps per started routine: the innermost suspended
// frame to resume and what it waits for.
struct RoutineRecord {
  std::coroutine_handle<> resume;
  RoutineWait wait;
};

class Routine {
 public:
  struct promise_type {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  bool Done() const { return !m_handle || m_handle.done(); }
  Handle GetHandle() const { return m_handle; }

  // Awaiting a routine inside another runs it as a nested step.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    m_handle.promise().record = parent.promise().record;
    m_handle.promise().continuation = parent;
    m_handle.promise().record->resume = m_handle;
    return m_handle;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Awaitable that suspends the routine with a wait condition.
class RoutineAwaiter {
 public:
  explicit RoutineAwaiter(RoutineWait wait) : m_wait(std::move(wait)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  RoutineWait m_wait;
};

RoutineAwaiter NextFrame();
RoutineAwaiter WaitSeconds(float gameSeconds);
RoutineAwaiter WaitRealSeconds(float realSeconds);
RoutineAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
