#pragma once
// The receiver of the native layer's messages. The native layer addresses
// its answers and events to this component's scene object; the host layer
// queues them and the receiver runs them on the main thread each frame, in
// the order they were sent, by method name.
//
// It holds the callbacks the senders (ClientIdeSystem) register, pairs each
// reply with the oldest callback of its kind, keeps the channel values last
// received, decodes custom images and hands the other messages on to the
// views that own them. One receiver lives per run (Singleton): the first one
// registers itself and survives scene loads; a later one destroys its own
// object.
//
// Every message is outside input: any text leaves the receiver usable.
// A reply that cannot be read is logged and leaves its callback pending.
//
// Sections: lifecycle and dispatch (client_ide_message.cpp), channel
// (client_ide_message_channel.cpp), images (client_ide_message_images.cpp).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/singleton.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/channel.h"
#include "game/bridge/channel_obj.h"

class ClientIdeMessage : public engine::Singleton<ClientIdeMessage> {
 public:
  // The main camera's orthographic size at the last scene load.
  static inline float OldorthographicSize = 0.0f;

  BoolCallback Action;                  // one slot: the pending rewarded video
  std::deque<ImageCallback> ActionIMG;  // oldest first
  std::deque<ChannelCallback> ActionCh;
  std::deque<BoolCallback> ActionBool;
  TextCallback ActionString;  // one slot: the privacy text
  TextListCallback ActionAb;  // one slot: the asset paths

  Channel initChannel = Channel::Null;
  std::string mail;
  int32_t AGE = 0;
  std::string SCIauthor;
  std::string SCInumber;
  bool showMail = false;
  bool moreGames = false;
  bool ysclBtn = false;
  bool showAdIcon = false;
  bool showLogout = false;
  bool showExit = false;
  bool showSideCard = false;
  EntranceList entranceArr = std::make_shared<std::vector<bool>>();
  std::vector<engine::SpriteRef> customizeImgArr;  // default custom images, index 1 first
  Platform platform = Platform::Null;
  int32_t safeSize = 0;
  int32_t width = 0;  // reference resolution of the canvases
  int32_t height = 0;

  // Messages of the native layer, by the method names it sends.
  void callMsg(const std::string& text);
  void callFail(const std::string& text);
  void callChannel(const std::string& text);
  void callImgArr(const std::string& text);
  void callBool(const std::string& text);
  void callYSVal(const std::string& text);
  void callAcceptOperate(const std::string& type);
  void callNaviteData(const std::string& json);
  void callIconNaviteData(const std::string& json);
  void hideNavite();
  void hideIconNavite();
  void IconSetActive(const std::string& text);
  void abMask(const std::string& text);
  void callSHowPP(const std::string& text);
  void OpenPrivacyPolicy(const std::string& text);
  void AdjustCanvasScalers(const std::string& text);
  // Takes a list, so only code inside the game can send it.
  void callAbPath(const std::vector<std::string>& paths);
  // Not a message of the native layer: the desktop console's line that
  // opens a panel by its class name, for the panels no screen reaches
  // ("openPanel GirdPanel"). It goes to consolePanelOpener, which only the
  // desktop program installs (app/desktop_console.h); without one the line
  // is logged and does nothing.
  void openPanel(const std::string& name);
  static inline std::function<void(const std::string&)> consolePanelOpener;

  // Runs one message by its method name; an unknown name is logged.
  void Receive(std::string_view method, const std::string& argument);

  // "true" and "false" in any letter case, blanks around allowed; any other
  // piece reads as false and is logged.
  static std::vector<bool> StringToBoolList(std::string_view input, std::string_view separator);
  // The picture in Base64 PNG or JPEG text: nothing when the text is not
  // Base64 (the reply cannot be read), a null sprite when the bytes are not
  // an acceptable picture.
  static std::optional<engine::SpriteRef> ConvertFromBase64(std::string_view text);

  // The channel values as a new record; the entrance list is shared.
  ChannelObj MakeChannelObj() const;
  // The match the canvases were last given; nothing before the first adjustment.
  std::optional<float> CanvasMatchWeight() const { return m_canvasMatch; }

  static void Describe(engine::TypeBuilder<ClientIdeMessage>& t);

 protected:
  void OnCreateInstance() override;
  void OnDuplicate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyInstance() override;

 private:
  // Reads the channel object field by field; false at the first value that
  // does not fit, with the fields before it already set.
  bool ReadChannel(const nlohmann::json& message);
  void OnSceneLoaded(const engine::SceneInfo&);

  engine::SubscriptionId m_sceneLoaded = 0;
  std::optional<float> m_canvasMatch;
};
