/*
 * Stands in for a real host by writing each call to a public list that tests read back, in call
 * order.
 */
#include "engine/platform/host_scripted.h"

namespace engine {

HostCallResult ScriptedHost::Call(std::string_view name, std::string_view parameter) {
  // Recorded before the lookup, so a call reported as missing still shows up in the list.
  calls.push_back({std::string(name), std::string(parameter)});
  return m_missing.contains(name) ? HostCallResult::NoSuchMethod : HostCallResult::Done;
}

std::vector<std::string> ScriptedHost::ParametersOf(std::string_view name) const {
  std::vector<std::string> out;
  for (const HostCall& call : calls)
    if (call.name == name) out.push_back(call.parameter);
  return out;
}

}  // namespace engine
