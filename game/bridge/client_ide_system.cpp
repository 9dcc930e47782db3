#include "game/bridge/client_ide_system.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/runtime/log.h"
#include "game/bridge/client_ide.h"
#include "game/bridge/client_ide_message.h"

namespace {

constexpr std::string_view kBlue = "<color=#005aff> ============== Cell: ";
constexpr std::string_view kYellow = "<color=#fbff00> ============== Cell: ";
constexpr std::string_view kImageYellow = "<color=#fbff11> ============== Cell: ";

void LogCell(std::string_view colour, std::string_view name, std::string_view parameter) {
  std::string line;
  line.append(colour).append(name).append(" , parame: ").append(parameter).append(" ============ </color>");
  engine::LogInfo("bridge", line);
}

// The receiver whose holders take the callback. The game always has one;
// without it the reply will find nothing to answer, which is worth a line.
ClientIdeMessage* Receiver(std::string_view name) {
  ClientIdeMessage* receiver = ClientIdeMessage::Instance.Get();
  if (!receiver)
    engine::LogWarning("bridge", "no message receiver: the callback of '" + std::string(name) + "' is dropped");
  return receiver;
}

bool IsVideoName(std::string_view name) { return name == ClientIde::Video || name == ClientIde::TestVideo; }

bool IsShortcutName(std::string_view name) {
  return name == ClientIde::hasShortcut || name == ClientIde::installShortcut || name == ClientIde::isShortcut;
}

// General numeric form with up to seven significant digits, "." as the
// separator, whole values without a fraction: 0 → "0", 1.5 → "1.5",
// 1e-5 → "1E-05".
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
  std::string text(buffer.data(), result.ptr);
  for (char& ch : text)
    if (ch == 'e') ch = 'E';
  return text == "-0" ? "0" : text;
}

}  // namespace

HostCallResult ClientIdeSystem::Control(std::string_view name) { return IS_ORBI_CLIENT(name, "", nullptr); }

HostCallResult ClientIdeSystem::Control(std::string_view name, std::string_view parameter) {
  return IS_ORBI_CLIENT(name, parameter, nullptr);
}

HostCallResult ClientIdeSystem::Control(std::string_view name, int32_t index) {
  return IS_ORBI_CLIENT(name, std::to_string(index), nullptr);
}

HostCallResult ClientIdeSystem::Control(std::string_view name, std::string_view parameter, BoolCallback callback) {
  if (IsShortcutName(name)) return IS_ORBI_C_CLIENT(name, parameter, std::move(callback));
  return IS_ORBI_CLIENT(name, parameter, std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, BoolCallback callback) {
  return Control(name, std::string_view{}, std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, ChannelCallback callback) {
  return IS_ORBI_CLIENT_CHANNEL(name, "", std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ChannelCallback callback) {
  return IS_ORBI_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ImageCallback callback) {
  return IS_ORBI_CLIENT_IMG(name, parameter, std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, int32_t parameter, ImageCallback callback) {
  return IS_ORBI_CLIENT_IMG(name, std::to_string(parameter), std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, TextCallback callback) {
  return Is_ORBI_RPK_YSVAL(name, std::move(callback));
}

HostCallResult ClientIdeSystem::Control(std::string_view name, TextListCallback callback) {
  return IS_ORBI_AB_PATH(name, "", std::move(callback));
}

HostCallResult ClientIdeSystem::Control(int32_t code) { return IS_AUDIO_CLIENT(code, "", true, 0.0f, 0.0f); }

HostCallResult ClientIdeSystem::Control(int32_t code, std::string_view res) {
  return IS_AUDIO_CLIENT(code, res, true, 0.0f, 0.0f);
}

HostCallResult ClientIdeSystem::IS_ORBI_CLIENT(std::string_view name, std::string_view parameter,
                                               BoolCallback callback) {
  LogCell(kBlue, name, parameter);
  if (IsVideoName(name)) {
    if (ClientIdeMessage* receiver = Receiver(name)) receiver->Action = std::move(callback);
  }
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::IS_ORBI_C_CLIENT(std::string_view name, std::string_view parameter,
                                                 BoolCallback callback) {
  LogCell(kYellow, name, parameter);
  if (ClientIdeMessage* receiver = Receiver(name)) receiver->ActionBool.push_back(std::move(callback));
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::IS_ORBI_CLIENT_CHANNEL(std::string_view name, std::string_view parameter,
                                                       ChannelCallback callback) {
  LogCell(kYellow, name, parameter);
  if (ClientIdeMessage* receiver = Receiver(name)) receiver->ActionCh.push_back(std::move(callback));
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::IS_ORBI_CLIENT_IMG(std::string_view name, std::string_view parameter,
                                                   ImageCallback callback) {
  LogCell(kImageYellow, name, parameter);
  if (ClientIdeMessage* receiver = Receiver(name)) receiver->ActionIMG.push_back(std::move(callback));
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::IS_ORBI_AB_PATH(std::string_view name, std::string_view parameter,
                                                TextListCallback callback) {
  LogCell(kYellow, name, parameter);
  if (ClientIdeMessage* receiver = Receiver(name)) receiver->ActionAb = std::move(callback);
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::Is_ORBI_RPK_YSVAL(std::string_view name, TextCallback callback) {
  LogCell(kYellow, name, "隐私政策内容");
  if (ClientIdeMessage* receiver = Receiver(name)) receiver->ActionString = std::move(callback);
  return ClientCell(name, "");
}

HostCallResult ClientIdeSystem::IS_AUDIO_CLIENT(int32_t code, std::string_view res, bool open, float openTime,
                                                float duration) {
  const std::string_view name = AudioCallName(code);
  if (name.empty()) return HostCallResult::NoSuchMethod;
  return ClientCell(name, AudioParameter(res, open, openTime, duration));
}

HostCallResult ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
  engine::HostLayer* host = engine::CurrentHost();
  return host ? host->Call(name, parameter) : HostCallResult::NoHost;
}

std::string ClientIdeSystem::TestForm(std::string_view name, bool test) {
  return test ? "Test" + std::string(name) : std::string(name);
}

std::string_view ClientIdeSystem::AudioCallName(int32_t code) {
  const auto& names = ClientIde::AudioCalls;
  return code >= 1 && code <= static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(code - 1)]
                                                                 : std::string_view{};
}

std::string ClientIdeSystem::AudioParameter(std::string_view res, bool open, float openTime, float duration) {
  std::string text(res);
  text.append("_").append(open ? "true" : "false");
  text.append("_").append(FloatText(openTime));
  text.append("_").append(FloatText(duration));
  return text;
}
