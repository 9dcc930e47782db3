#pragma once
// A simulated native layer, so that the shell is fully usable on a desktop.
//
// - Rewarded videos: a request becomes the pending video, which the
//   window's overlay shows; FinishVideo() answers "callMsg" with the reward
//   tag, CloseVideo() answers "callFail". A new request replaces the old one.
// - Alerts become toasts: logged, and kept for the window to draw.
// - The channel configuration is read from a JSON file at each request.
// - "CustomizeImg" answers with the picture file CustomizeImg<index>.png or
//   .jpg from the pictures folder, or in the default-image form when there
//   is none.
// - Vibration is logged; quit logs and asks the app to quit; logout shows
//   a toast.
// - Operate events are sent with TriggerOperate(); with
//   SetAnswerOperateRequests(true) (the windowed app) the host also sends
//   one, as a native layer does, when the game asks for one ("onReqOperate")
//   at the end of a level: "Random props" (the lucky bag) over the win
//   panel ("3"), "Lucky bag rain" over the lost panel ("4"). The home and
//   level-start requests ("1", "2") are only logged, so no screen is
//   covered while the player starts a level.
// - Any message may be sent by hand as "method argument" lines from a file
//   or standard input (DeliverScript, ReadScriptFromStdin).
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/host_layer.h"

namespace engine {

struct DesktopHostOptions {
  std::string channelFile;     // "" → assets/Host/channel.json
  std::string picturesFolder;  // "" → assets/Host
  std::string language;        // "" → the locale environment
};

// --channel=FILE, --language=LOCALE and --host-script=FILE|- (standard
// input); other arguments are left for the app. Unknown host options are logged.
struct DesktopHostArguments {
  DesktopHostOptions options;
  std::string script;  // "" when none was given
};
DesktopHostArguments ParseDesktopHostArguments(const std::vector<std::string>& arguments);

// One "method argument" line: the method up to the first blank, the rest
// (without that blank) as the argument. Blank lines and lines starting with
// "#" hold no message.
std::optional<HostMessage> ParseScriptLine(std::string_view line);

// The locale a desktop's environment asks for: the first of LANGUAGE (its
// first entry), LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::string LocaleFromEnvironment();

struct VideoRequest {
  std::string callName;  // "ADShowVideo" or "TestADShowVideo"
  std::string tag;       // what is rewarded
};

class DesktopHost : public HostLayer {
 public:
  explicit DesktopHost(DesktopHostOptions options = {});

  HostCallResult Call(std::string_view name, std::string_view parameter) override;
  std::string DeviceLanguage() override;

  const std::optional<VideoRequest>& PendingVideo() const { return m_pendingVideo; }
  // Both do nothing when no video is showing.
  void FinishVideo();
  void CloseVideo();

  // The toasts shown so far, oldest first (the most recent 16).
  const std::vector<std::string>& Toasts() const { return m_toasts; }
  bool QuitRequested() const { return m_quitRequested; }

  // "Lucky bag rain" or "Random props".
  void TriggerOperate(std::string_view type);
  void SetAnswerOperateRequests(bool answer) { m_answerOperateRequests = answer; }

  // Sends every message line of the stream; returns how many were sent.
  size_t DeliverScript(std::istream& script);
  // Reads message lines from the stream on a background thread until it
  // ends; messages wait in the queue for the main thread. The thread holds
  // the stream and the queue, so it may outlive the host, and is left to end
  // with the process: a blocked read cannot be interrupted.
  void ReadScriptOnThread(std::shared_ptr<std::istream> lines);
  void ReadScriptFromStdin();

 private:
  void AnswerChannel();
  void AnswerCustomImage(std::string_view index);
  void ShowToast(std::string text);
  void AnswerOperateRequest(std::string_view place);

  DesktopHostOptions m_options;
  std::optional<VideoRequest> m_pendingVideo;
  std::vector<std::string> m_toasts;
  bool m_quitRequested = false;
  bool m_shortcutInstalled = false;
  bool m_answerOperateRequests = false;
};

}  // namespace engine
