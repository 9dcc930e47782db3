#pragma once
// The host layer of tests: records every call, answers none by itself, and
// lets the test inject messages and make chosen operations fail.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host_layer.h"

namespace engine {

struct HostCall {
  std::string name;
  std::string parameter;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

class ScriptedHost : public HostLayer {
 public:
  HostCallResult Call(std::string_view name, std::string_view parameter) override;
  std::string DeviceLanguage() override { return deviceLanguage; }

  // Queues a message as the host would send it.
  void Inject(std::string method, std::string argument = {}) {
    Messages().Post(std::move(method), std::move(argument));
  }
  // Calls of this name are recorded and then reported as missing on the host.
  void MissingMethod(std::string name) { m_missing.insert(std::move(name)); }
  // The calls whose name is `name`, in order.
  std::vector<std::string> ParametersOf(std::string_view name) const;

  std::vector<HostCall> calls;
  std::string deviceLanguage = "en_US";

 private:
  std::set<std::string, std::less<>> m_missing;
};

}  // namespace engine
