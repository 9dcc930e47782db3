/*
 * Passes each vibration request to the host layer, and every call goes through one helper that
 * does nothing when no host is current.
 */
#include "bridge/vibration.h"

#include "platform/host_layer.h"

namespace {

// The host is looked up anew on each call, so no pointer to it is kept here.
template <typename Fn>
void WithHost(Fn&& fn) {
  if (engine::HostLayer* host = engine::CurrentHost()) fn(*host);
}

}  // namespace

void Vibration::Vibrate() {
  WithHost([](engine::HostLayer& host) { host.Vibrate(); });
}
void Vibration::Vibrate(int64_t milliseconds) {
  WithHost([=](engine::HostLayer& host) { host.Vibrate(milliseconds); });
}
void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  WithHost([&](engine::HostLayer& host) { host.Vibrate(pattern, repeat); });
}
void Vibration::Cancel() {
  WithHost([](engine::HostLayer& host) { host.CancelVibration(); });
}
