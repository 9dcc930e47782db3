#pragma once
// Every call from the game to the native layer: a call name and one text
// parameter. One sender makes every call that may await a reply: it writes
// the call's log line, registers the callback with the receiver (before the
// call, so a reply can never outrun it), then performs the call. Callers
// write one of the Control forms:
//
//   Control(ClientIde::Ready);                                  no parameter, no reply
//   Control(ClientIde::Native, "101");                          a text parameter
//   Control(ClientIde::ReqOperate, ReqOperateAt::GameScene);    a number, sent in decimal
//   Control(ClientIde::Native, "103", true);                    the test form, "TestADShowNative"
//   Control(ClientIde::Video, "Coins", true, callback);         a reply awaited
//   Control(ClientIde::ChannelInfo, callback);                  a reply, no parameter
//
// The callback's type picks the receiver's holder it waits in (see Reply).
//
// The call's outcome is returned: a call the native layer cannot perform
// (no such method on the activity) comes back as a failure to the caller
// instead of stopping the game, and a callback registered for it stays
// registered. Callers that have nothing to do about it may ignore it.
//
// The bool parameters (test, open, loop) take exactly a bool, and a call
// parameter never takes one: a text literal would otherwise turn into `true`
// before it could become a parameter.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/host_layer.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide.h"

using engine::HostCallResult;

// The one text parameter of a call, given as text or as a whole number
// (sent in decimal).
class CallParameter {
 public:
  CallParameter() = default;
  template <std::convertible_to<std::string_view> Text>
  CallParameter(const Text& text) : m_text(std::string_view(text)) {}
  template <std::same_as<int32_t> Int>
  CallParameter(Int number) : m_text(std::to_string(number)) {}
  CallParameter(std::nullptr_t) = delete;

  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

class ClientIdeSystem {
 public:
  static HostCallResult Control(std::string_view name, const CallParameter& parameter = {}, Reply reply = {}) {
    return IS_ORBI_CLIENT(name, parameter.Text(), std::move(reply));
  }
  static HostCallResult Control(std::string_view name, Reply reply) {
    return IS_ORBI_CLIENT(name, "", std::move(reply));
  }
  // A set `test` puts "Test" in front of the name.
  template <std::same_as<bool> Bool>
  static HostCallResult Control(std::string_view name, const CallParameter& parameter, Bool test, Reply reply = {}) {
    return IS_ORBI_CLIENT(TestForm(name, test), parameter.Text(), std::move(reply));
  }
  template <std::same_as<bool> Bool>
  static HostCallResult Control(std::string_view name, Bool test) {
    return Control(name, {}, test);
  }

  // Audio commands by code (ClientIde::PlayMusic .. PauseSound). No screen
  // uses them: the game plays its own sounds.
  template <std::same_as<bool> Bool = bool>
  static HostCallResult Control(int32_t code, std::string_view res = {}, Bool open = true) {
    return IS_AUDIO_CLIENT(code, res, open, 0.0f, 0.0f);
  }
  template <std::same_as<bool> Bool>
  static HostCallResult Control(int32_t code, Bool open) {
    return IS_AUDIO_CLIENT(code, "", open, 0.0f, 0.0f);
  }
  // `loop` is not passed on: the native layer is told to open the sound.
  template <std::same_as<bool> Bool>
  static HostCallResult Control(int32_t code, std::string_view res, Bool /*loop*/, float openTime, float duration) {
    return IS_AUDIO_CLIENT(code, res, true, openTime, duration);
  }

  // The sender behind every named call. The log line's colour follows the
  // holder the reply waits in: blue for a video result or no reply, yellow
  // for a shortcut answer, the channel, the privacy text (whose line shows
  // "隐私政策内容" in place of the empty parameter) and the asset paths, a
  // lighter yellow for a custom image.
  static HostCallResult IS_ORBI_CLIENT(std::string_view name, std::string_view parameter, Reply reply);
  // A code outside 1..8 sends nothing and reports NoSuchMethod. No log line.
  static HostCallResult IS_AUDIO_CLIENT(int32_t code, std::string_view res, bool open, float openTime, float duration);
  // The native call itself. No log line.
  static HostCallResult ClientCell(std::string_view name, std::string_view parameter);

  // "Test" put in front of the name when `test` is set.
  static std::string TestForm(std::string_view name, bool test);
  // The call name of an audio code, "" outside 1..8.
  static std::string_view AudioCallName(int32_t code);
  // "res_open_openTime_duration", the floats in shortest general form.
  static std::string AudioParameter(std::string_view res, bool open, float openTime, float duration);
};
