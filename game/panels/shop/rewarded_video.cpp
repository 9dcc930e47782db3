#include "game/panels/shop/rewarded_video.h"

#include <memory>
#include <utility>

#include "game/bridge/client_ide_system.h"

void RequestRewardedVideo(std::string_view tag, std::function<void(bool)> onResult) {
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(onResult));
  ClientIdeSystem::Control(ClientIde::Video, tag, true, BoolCallback([pending](bool due) {
                             if (!*pending) return;
                             // Taken out before the call: the reward code may ask for the next video.
                             std::function<void(bool)> result = std::move(*pending);
                             *pending = nullptr;
                             result(due);
                           }));
}
