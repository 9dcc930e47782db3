#include "engine/runtime/routine.h"

#include <exception>

#include "engine/runtime/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // The game raises no errors of its own; a library exception escaping a
  // routine is a bug worth a clear line, and the routine simply ends.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    LogError("routine", std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("routine", "routine ended by an unknown exception");
  }
}

namespace {
RoutineAwaiter Wait(RoutineWait::Kind kind, double seconds = 0.0, std::function<bool()> condition = {}) {
  RoutineWait w;
  w.kind = kind;
  w.until = seconds;  // made absolute when the routine suspends
  w.condition = std::move(condition);
  return RoutineAwaiter(std::move(w));
}
}  // namespace

RoutineAwaiter NextFrame() { return Wait(RoutineWait::Kind::NextFrame); }
RoutineAwaiter WaitSeconds(float gameSeconds) { return Wait(RoutineWait::Kind::GameSeconds, gameSeconds); }
RoutineAwaiter WaitRealSeconds(float realSeconds) { return Wait(RoutineWait::Kind::RealSeconds, realSeconds); }
RoutineAwaiter WaitUntil(std::function<bool()> condition) {
  return Wait(RoutineWait::Kind::Until, 0.0, std::move(condition));
}

}  // namespace engine
