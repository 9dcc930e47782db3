// Feeds arbitrary native messages to the message receiver. The first byte
// picks the method (any method name the native layer can address, plus one
// unknown name), the rest is the argument. Requests of every kind are kept
// pending so that the reply paths run, not only the no-callback ones.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/image/base64.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/host_scripted.h"
#include "engine/runtime/engine.h"
#include "game/bridge/client_ide_message.h"
#include "game/bridge/client_ide_system.h"

namespace {

constexpr std::string_view kMethods[] = {
    "callMsg",        "callFail",          "callChannel",    "callImgArr",         "callBool",
    "callYSVal",      "callAcceptOperate", "callNaviteData", "callIconNaviteData", "hideNavite",
    "hideIconNavite", "IconSetActive",     "abMask",         "callSHowPP",         "AdjustCanvasScalers",
    "callAbPath",     "noSuchMessage",
};

struct Harness {
  Harness() {
    engine::LogSetStderr(false);
    SetCurrentHost(&host);
    receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
    receiver->width = 1080;
    receiver->height = 1920;
    receiver->customizeImgArr = {std::make_shared<engine::Sprite>(), nullptr};
  }

  void KeepRequestsPending() {
    if (!receiver->Action) ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([](bool) {}));
    if (receiver->ActionIMG.empty())
      ClientIdeSystem::Control("CustomizeImg", 1, ImageCallback([](engine::SpriteRef) {}));
    if (receiver->ActionCh.empty())
      ClientIdeSystem::Control("onChannelInfo", ChannelCallback([](ChannelObj c) { (void)c.entranceArr()->size(); }));
    if (receiver->ActionBool.empty()) ClientIdeSystem::Control("onHasShortcutInstalled", BoolCallback([](bool) {}));
    if (!receiver->ActionString) ClientIdeSystem::Control("YinSiZhengCeVal", TextCallback([](const std::string&) {}));
    host.calls.clear();
  }

  engine::Runtime runtime;
  engine::ScriptedHost host;
  ClientIdeMessage* receiver = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  const std::string_view method = kMethods[data[0] % std::size(kMethods)];
  const std::string argument(reinterpret_cast<const char*>(data + 1), size - 1);

  harness.KeepRequestsPending();
  harness.host.Inject(std::string(method), argument);
  harness.runtime.Step(1.0f / 60.0f);

  // The other entry points that read native or hand-written text.
  (void)engine::ParseScriptLine(argument);
  (void)engine::DecodeBase64(argument);
  return 0;
}
