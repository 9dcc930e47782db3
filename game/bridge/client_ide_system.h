#pragma once
// Every call from the game to the native layer: a call name and one text
// parameter. Each sender writes its log line, registers its callback with
// the receiver (before the call, so a reply can never outrun it), then
// performs the call.
//
// The call's outcome is returned: a call the native layer cannot perform
// (no such method on the activity) comes back as a failure to the caller
// instead of stopping the game, and a callback registered for it stays
// registered. Callers that have nothing to do about it may ignore it.
//
// The bool parameters (test, res, loop) take exactly a bool: a text literal
// would otherwise turn into `true` before it could become a parameter.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/host_layer.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide.h"

using engine::HostCallResult;

class ClientIdeSystem {
 public:
  static HostCallResult Control(std::string_view name);
  static HostCallResult Control(std::string_view name, std::string_view parameter);
  template <std::same_as<bool> Bool>
  static HostCallResult Control(std::string_view name, Bool test) {
    return IS_ORBI_CLIENT(TestForm(name, test), "", nullptr);
  }
  template <std::same_as<bool> Bool>
  static HostCallResult Control(std::string_view name, std::string_view parameter, Bool test) {
    return IS_ORBI_CLIENT(TestForm(name, test), parameter, nullptr);
  }
  static HostCallResult Control(std::string_view name, int32_t index);
  template <std::same_as<bool> Bool>
  static HostCallResult Control(std::string_view name, std::string_view parameter, Bool test, BoolCallback callback) {
    return IS_ORBI_CLIENT(TestForm(name, test), parameter, std::move(callback));
  }
  static HostCallResult Control(std::string_view name, std::string_view parameter, BoolCallback callback);
  static HostCallResult Control(std::string_view name, BoolCallback callback);
  static HostCallResult Control(std::string_view name, ChannelCallback callback);
  static HostCallResult Control(std::string_view name, std::string_view parameter, ChannelCallback callback);
  static HostCallResult Control(std::string_view name, std::string_view parameter, ImageCallback callback);
  static HostCallResult Control(std::string_view name, int32_t parameter, ImageCallback callback);
  static HostCallResult Control(std::string_view name, TextCallback callback);
  static HostCallResult Control(std::string_view name, TextListCallback callback);
  static HostCallResult Control(int32_t code);
  template <std::same_as<bool> Bool>
  static HostCallResult Control(int32_t code, Bool res) {
    return IS_AUDIO_CLIENT(code, "", res, 0.0f, 0.0f);
  }
  static HostCallResult Control(int32_t code, std::string_view res);
  template <std::same_as<bool> Bool>
  static HostCallResult Control(int32_t code, std::string_view res, Bool loop) {
    return IS_AUDIO_CLIENT(code, res, loop, 0.0f, 0.0f);
  }
  // `loop` is not passed on: the native layer is told to open the sound.
  template <std::same_as<bool> Bool>
  static HostCallResult Control(int32_t code, std::string_view res, Bool /*loop*/, float openTime, float duration) {
    return IS_AUDIO_CLIENT(code, res, true, openTime, duration);
  }

  // Only a video name keeps its callback (an empty one empties the pending
  // video slot); any other name drops it.
  static HostCallResult IS_ORBI_CLIENT(std::string_view name, std::string_view parameter, BoolCallback callback);
  static HostCallResult IS_ORBI_C_CLIENT(std::string_view name, std::string_view parameter, BoolCallback callback);
  static HostCallResult IS_ORBI_CLIENT_CHANNEL(std::string_view name, std::string_view parameter,
                                               ChannelCallback callback);
  static HostCallResult IS_ORBI_CLIENT_IMG(std::string_view name, std::string_view parameter, ImageCallback callback);
  static HostCallResult IS_ORBI_AB_PATH(std::string_view name, std::string_view parameter, TextListCallback callback);
  static HostCallResult Is_ORBI_RPK_YSVAL(std::string_view name, TextCallback callback);
  // A code outside 1..8 sends nothing and reports NoSuchMethod.
  static HostCallResult IS_AUDIO_CLIENT(int32_t code, std::string_view res, bool open, float openTime, float duration);
  static HostCallResult ClientCell(std::string_view name, std::string_view parameter);

  // "Test" put in front of the name when `test` is set.
  static std::string TestForm(std::string_view name, bool test);
  // The call name of an audio code, "" outside 1..8.
  static std::string_view AudioCallName(int32_t code);
  // "res_open_openTime_duration", the floats in shortest general form.
  static std::string AudioParameter(std::string_view res, bool open, float openTime, float duration);
};
