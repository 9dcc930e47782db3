/*
 * Plays the native side of the host on a desktop, so calls get answers without a phone. Call picks
 * a reaction by name: many answers are posted to the message queue at once, while a video request
 * only sets m_pendingVideo and is answered later by FinishVideo or CloseVideo. Toasts and the quit
 * flag are state for the app to read. Script lines go into the same queue as the answers, so
 * hand-written messages take the same path.
 */
#include "engine/platform/host_desktop.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/image/base64.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {

constexpr size_t kToastsKept = 16;

// A given path is used as it stands; only the fallback is placed under the assets folder.
std::string AssetsFile(const std::string& given, const char* fallback) {
  return given.empty() ? std::string(SPINDROP_ASSETS_DIR) + "/" + fallback : given;
}

// No value means the file could not be opened, while an empty file gives an empty string. Binary
// mode keeps picture bytes unchanged.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Image indexes name files, so only plain small numbers are taken.
bool IsPictureIndex(std::string_view text) {
  // "7" and "0012" pass; "12345", "-1" and "../7" do not.
  if (text.empty() || text.size() > 4) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Options and script lines

DesktopHostArguments ParseDesktopHostArguments(const std::vector<std::string>& arguments) {
  DesktopHostArguments out;
  for (const std::string& argument : arguments) {
    // Gives what follows the option's prefix, or no value when the argument is something else.
    // "--channel=" yields an empty string, which still counts as a match.
    const auto value = [&](std::string_view option) -> std::optional<std::string> {
      if (argument.rfind(option, 0) != 0) return std::nullopt;
      return argument.substr(option.size());
    };
    // The bare "--host" test must come last, because "--host-script=" starts with it too.
    if (auto channel = value("--channel=")) out.options.channelFile = *channel;
    else if (auto language = value("--language=")) out.options.language = *language;
    else if (auto script = value("--host-script=")) out.script = *script;
    else if (argument.rfind("--host", 0) == 0) LogWarning("host", "unknown option '" + argument + "'");
  }
  return out;
}

std::optional<HostMessage> ParseScriptLine(std::string_view line) {
  // getline cuts at the line feed only, so a file with Windows line ends leaves a carriage return
  // here.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] == '#') return std::nullopt;
  line.remove_prefix(start);
  const size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) return HostMessage{std::string(line), {}};
  // Just one blank is removed: "  callMsg coin 5" gives method "callMsg" with argument "coin 5",
  // and a second blank after the method would stay in the argument.
  return HostMessage{std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

std::string LocaleFromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string text = value;
    // LANGUAGE is a priority list, "zh_CN:en_US"; the first entry decides.
    text.resize(std::min(text.size(), text.find(':')));
    // A value such as ":en" has an empty first entry, and then the next variable is tried.
    if (!text.empty()) return text;
  }
  return {};
}

// ---------------------------------------------------------------------------
// Calls

DesktopHost::DesktopHost(DesktopHostOptions options) : m_options(std::move(options)) {}

std::string DesktopHost::DeviceLanguage() {
  return m_options.language.empty() ? LocaleFromEnvironment() : m_options.language;
}

// Returns Done on every path, even for a name it does not know, which is only logged.
HostCallResult DesktopHost::Call(std::string_view name, std::string_view parameter) {
  const std::string call(name);
  if (call == "ADShowVideo" || call == "TestADShowVideo") {
    // The replaced video gets no answer message; only the new request can still be finished or
    // closed.
    if (m_pendingVideo) LogInfo("host", "video '" + m_pendingVideo->tag + "' replaced by a new request");
    m_pendingVideo = VideoRequest{call, std::string(parameter)};
    LogInfo("host", "video '" + std::string(parameter) + "' is playing: finish it for the reward or close it");
  } else if (call == "ADShowAlert") {
    ShowToast(std::string(parameter));
  } else if (call == "onChannelInfo") {
    AnswerChannel();
  } else if (call == "CustomizeImg") {
    AnswerCustomImage(parameter);
  } else if (call == "onVibrateShort" || call == "onVibrateLong") {
    LogInfo("host", call == "onVibrateShort" ? "vibrate (short)" : "vibrate (long)");
  } else if (call == "ADShowQuit") {
    LogInfo("host", "quit");
    m_quitRequested = true;
  } else if (call == "onLogout") {
    // A desktop has no account: the logout is only acknowledged.
    ShowToast("Logged out");
  } else if (call == "onHasShortcutInstalled" || call == "isStartupByShortcut") {
    // && binds tighter than ?:, so only the installed query can answer "true"; the startup query
    // answers "false" every time.
    Messages().Post("callBool", call == "onHasShortcutInstalled" && m_shortcutInstalled ? "true" : "false");
  } else if (call == "onInstallShortcut") {
    m_shortcutInstalled = true;
    Messages().Post("callBool", "true");
  } else if (call == "onReqOperate") {
    LogInfo("host", call + "(" + std::string(parameter) + ")");
    if (m_answerOperateRequests) AnswerOperateRequest(parameter);
  } else if (call == "YinSiZhengCeVal") {
    const auto text = ReadWholeFile(AssetsFile({}, "Host/privacy.txt"));
    // A file that cannot be read is answered with empty text.
    Messages().Post("callYSVal", text.value_or(""));
  } else {
    LogInfo("host", call + "(" + std::string(parameter) + ")");
  }
  return HostCallResult::Done;
}

void DesktopHost::FinishVideo() {
  if (!m_pendingVideo) return;
  LogInfo("host", "video '" + m_pendingVideo->tag + "' watched to the end");
  // The tag tells the game what to reward, and "watched" stands in when the request named none.
  // The request is reset last because its tag is still read here.
  Messages().Post("callMsg", m_pendingVideo->tag.empty() ? "watched" : m_pendingVideo->tag);
  m_pendingVideo.reset();
}

void DesktopHost::CloseVideo() {
  if (!m_pendingVideo) return;
  LogInfo("host", "video '" + m_pendingVideo->tag + "' closed early");
  Messages().Post("callFail", "closed");
  m_pendingVideo.reset();
}

void DesktopHost::ShowToast(std::string text) {
  LogInfo("host", "toast: " + text);
  m_toasts.push_back(std::move(text));
  // One toast is added per call, so dropping one is enough to hold the limit.
  if (m_toasts.size() > kToastsKept) m_toasts.erase(m_toasts.begin());
}

void DesktopHost::TriggerOperate(std::string_view type) { Messages().Post("callAcceptOperate", std::string(type)); }

// Places other than "3" and "4" get no event.
void DesktopHost::AnswerOperateRequest(std::string_view place) {
  if (place == "3") TriggerOperate("Random props");
  else if (place == "4") TriggerOperate("Lucky bag rain");
}

void DesktopHost::AnswerChannel() {
  const std::string path = AssetsFile(m_options.channelFile, "Host/channel.json");
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) LogWarning("host", "channel file '" + path + "' cannot be read; answering with the defaults");
  // Posted even when the file cannot be read, so each request gets a message.
  Messages().Post("callChannel", text.value_or(""));
}

void DesktopHost::AnswerCustomImage(std::string_view index) {
  if (!IsPictureIndex(index)) {
    LogWarning("host", "CustomizeImg index '" + std::string(index) + "' is not a picture number");
    // A bad index is the one case with no answer message.
    return;
  }
  const std::string folder = AssetsFile(m_options.picturesFolder, "Host");
  // PNG is tried first, so it wins when both files exist.
  for (const char* extension : {".png", ".jpg"}) {
    const auto bytes = ReadWholeFile(folder + "/CustomizeImg" + std::string(index) + extension);
    if (!bytes) continue;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    // Picture 7 is answered as "7_Vmr_" followed by the file in Base64.
    Messages().Post("callImgArr", std::string(index) + "_Vmr_" + EncodeBase64({data, bytes->size()}));
    return;
  }
  // With no picture found, the same prefix goes out with nothing after it.
  Messages().Post("callImgArr", std::string(index) + "_Vmr_");
}

// ---------------------------------------------------------------------------
// Messages by hand

size_t DesktopHost::DeliverScript(std::istream& script) {
  size_t sent = 0;
  for (std::string line; std::getline(script, line);) {
    std::optional<HostMessage> message = ParseScriptLine(line);
    // Counts a line only if it holds a message and Post returned true for it.
    if (message && Messages().Post(std::move(message->method), std::move(message->argument))) ++sent;
  }
  return sent;
}

void DesktopHost::ReadScriptOnThread(std::shared_ptr<std::istream> lines) {
  // The lambda captures the queue and the stream but not `this`, so nothing in the thread touches
  // the host's members.
  std::thread([queue = SharedMessages(), lines = std::move(lines)] {
    for (std::string line; std::getline(*lines, line);)
      if (std::optional<HostMessage> message = ParseScriptLine(line))
        queue->Post(std::move(message->method), std::move(message->argument));
  }).detach();
}

void DesktopHost::ReadScriptFromStdin() {
  ReadScriptOnThread(std::shared_ptr<std::istream>(&std::cin, [](std::istream*) {}));  // never deleted
}

}  // namespace engine
