#include "platform/host_scripted.h"

namespace engine {

HostCallResult ScriptedHost::Call(std::string_view name, std::string_view parameter) {
  calls.push_back({std::string(name), std::string(parameter)});
  return m_missing.contains(name) ? HostCallResult::NoSuchMethod : HostCallResult::Done;
}

HostCallResult ScriptedHost::Vibrate() {
  vibrations.push_back("vibrate");
  return HostCallResult::Done;
}

HostCallResult ScriptedHost::Vibrate(int64_t milliseconds) {
  vibrations.push_back("vibrate " + std::to_string(milliseconds));
  return HostCallResult::Done;
}

HostCallResult ScriptedHost::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  std::string line = "vibrate ";
  for (size_t i = 0; i < pattern.size(); ++i) line += (i ? "," : "") + std::to_string(pattern[i]);
  vibrations.push_back(line + " repeat " + std::to_string(repeat));
  return HostCallResult::Done;
}

HostCallResult ScriptedHost::CancelVibration() {
  vibrations.push_back("cancel");
  return HostCallResult::Done;
}

std::vector<std::string> ScriptedHost::ParametersOf(std::string_view name) const {
  std::vector<std::string> out;
  for (const HostCall& call : calls)
    if (call.name == name) out.push_back(call.parameter);
  return out;
}

}  // namespace engine
