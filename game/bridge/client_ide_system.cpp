#include "game/bridge/client_ide_system.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <variant>

#include "engine/runtime/log.h"
#include "game/bridge/client_ide.h"
#include "game/bridge/client_ide_message.h"

namespace {

constexpr std::string_view kBlue = "<color=#005aff> ============== Cell: ";
constexpr std::string_view kYellow = "<color=#fbff00> ============== Cell: ";
constexpr std::string_view kImageYellow = "<color=#fbff11> ============== Cell: ";
// What the privacy-text request's line shows in place of its parameter.
constexpr std::string_view kPrivacyTextShown = "隐私政策内容";

void LogCell(std::string_view colour, std::string_view name, std::string_view parameter) {
  std::string line;
  line.append(colour).append(name).append(" , parame: ").append(parameter).append(" ============ </color>");
  engine::LogInfo("bridge", line);
}

// The receiver whose holders take the callback. The game always has one;
// without it the reply will find nothing to answer, which is worth a line.
ClientIdeMessage* Receiver(std::string_view name) {
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  if (!receiver)
    engine::LogWarning("bridge", "no message receiver: the callback of '" + std::string(name) + "' is dropped");
  return receiver;
}

// The live and the test name share the Action slot, so callMsg and callFail answer both.
bool IsVideoName(std::string_view name) { return name == ClientIde::Video || name == ClientIde::TestVideo; }

// These three calls are answered by callBool, which takes callbacks from the ActionBool queue.
bool IsShortcutName(std::string_view name) {
  return name == ClientIde::hasShortcut || name == ClientIde::installShortcut || name == ClientIde::isShortcut;
}

// The receiver's holders a reply can wait in; None keeps nothing.
enum class Slot { None, Video, Shortcut, Image, Channel, PrivacyText, AssetPaths };

Slot SlotOf(std::string_view name, const Reply& reply) {
  if (std::holds_alternative<ImageCallback>(reply)) return Slot::Image;
  if (std::holds_alternative<ChannelCallback>(reply)) return Slot::Channel;
  if (std::holds_alternative<TextCallback>(reply)) return Slot::PrivacyText;
  if (std::holds_alternative<TextListCallback>(reply)) return Slot::AssetPaths;
  // A bool callback or none: the call decides. A video awaiting none empties the video slot.
  if (IsVideoName(name)) return Slot::Video;
  if (IsShortcutName(name) && std::holds_alternative<BoolCallback>(reply)) return Slot::Shortcut;
  return Slot::None;
}

std::string_view ColourOf(Slot slot) {
  switch (slot) {
    case Slot::None:
    case Slot::Video: return kBlue;
    case Slot::Image: return kImageYellow;
    case Slot::Shortcut:
    case Slot::Channel:
    case Slot::PrivacyText:
    case Slot::AssetPaths: return kYellow;
  }
  return kBlue;
}

// The callback of type F in `reply`, or an empty one.
template <typename F>
F Take(Reply& reply) {
  F* callback = std::get_if<F>(&reply);
  return callback ? std::move(*callback) : F{};
}

// A one-slot holder takes the latest callback; a list appends it.
void Register(ClientIdeMessage& receiver, Slot slot, Reply reply) {
  switch (slot) {
    case Slot::None: return;
    case Slot::Video: receiver.Action = Take<BoolCallback>(reply); return;
    case Slot::Shortcut: receiver.ActionBool.push_back(Take<BoolCallback>(reply)); return;
    case Slot::Image: receiver.ActionIMG.push_back(Take<ImageCallback>(reply)); return;
    case Slot::Channel: receiver.ActionCh.push_back(Take<ChannelCallback>(reply)); return;
    case Slot::PrivacyText: receiver.ActionString = Take<TextCallback>(reply); return;
    case Slot::AssetPaths: receiver.ActionAb = Take<TextListCallback>(reply); return;
  }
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

HostCallResult ClientIdeSystem::IS_ORBI_CLIENT(std::string_view name, std::string_view parameter, Reply reply) {
  const Slot slot = SlotOf(name, reply);
  assert((slot != Slot::PrivacyText || parameter.empty()) && "the privacy text is asked for without a parameter");
  LogCell(ColourOf(slot), name, slot == Slot::PrivacyText ? kPrivacyTextShown : parameter);
  if (slot != Slot::None) {
    if (ClientIdeMessage* receiver = Receiver(name)) Register(*receiver, slot, std::move(reply));
  }
  return ClientCell(name, parameter);
}

HostCallResult ClientIdeSystem::IS_AUDIO_CLIENT(int32_t code, std::string_view res, bool open, float openTime,
                                                float duration) {
  const std::string_view name = AudioCallName(code);
  // An empty name marks a code outside 1 to 8; it is refused here and does not reach the host.
  if (name.empty()) return HostCallResult::NoSuchMethod;
  return ClientCell(name, AudioParameter(res, open, openTime, duration));
}

HostCallResult ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
  // The host is looked up at each call and not kept. Without one the caller gets NoHost, while a
  // callback stored just before stays in its holder.
  engine::HostLayer* host = engine::CurrentHost();
  return host ? host->Call(name, parameter) : HostCallResult::NoHost;
}

std::string ClientIdeSystem::TestForm(std::string_view name, bool test) {
  // "ADShowVideo" with test set becomes "TestADShowVideo", the same text as ClientIde::TestVideo,
  // so IsVideoName still recognises it.
  return test ? "Test" + std::string(name) : std::string(name);
}

std::string_view ClientIdeSystem::AudioCallName(int32_t code) {
  const auto& names = ClientIde::AudioCalls;
  return code >= 1 && code <= static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(code - 1)]
                                                                 : std::string_view{};
}

std::string ClientIdeSystem::AudioParameter(std::string_view res, bool open, float openTime, float duration) {
  // Four parts joined by underscores: "click", false, 1.5 and 0 give "click_false_1.5_0". An empty
  // res keeps its place, as in "_true_0_0".
  std::string text(res);
  text.append("_").append(open ? "true" : "false");
  text.append("_").append(FloatText(openTime));
  text.append("_").append(FloatText(duration));
  return text;
}
