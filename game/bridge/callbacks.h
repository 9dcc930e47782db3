#pragma once
// The kinds of callback a native reply can answer.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/image/sprite.h"
#include "engine/runtime/object.h"
#include "game/bridge/channel_obj.h"

using BoolCallback = std::function<void(bool)>;
using ImageCallback = std::function<void(engine::SpriteRef)>;  // null: the reply held no picture
using ChannelCallback = std::function<void(ChannelObj)>;
using TextCallback = std::function<void(const std::string&)>;
using TextListCallback = std::function<void(const std::vector<std::string>&)>;

// What a call awaits: nothing, or one callback whose type picks the holder of
// the receiver it waits in. A bool callback waits as the video result when
// the call is a video, as a shortcut answer when it is a shortcut query, and
// is dropped for any other call; a video call awaiting nothing empties the
// pending video slot.
using Reply =
    std::variant<std::monostate, BoolCallback, ImageCallback, ChannelCallback, TextCallback, TextListCallback>;

// A callback that does nothing once `owner` is destroyed. Replies have no
// expiry, so a panel that registers one and is then unloaded with its scene
// must not be called back into. The argument types pick the callback kind:
//   ClientIdeSystem::Control(ClientIde::Video, "Coins", true, WhileAlive<bool>(this, [this](bool ok) { ... }));
template <typename... Args, typename Owner, typename Fn>
std::function<void(Args...)> WhileAlive(Owner* owner, Fn fn) {
  return [owner = engine::Ref<Owner>(owner), fn = std::move(fn)](Args... args) {
    if (owner) fn(std::forward<Args>(args)...);
  };
}
