/*
 * Takes the host's queued native messages each frame and turns each into a member call chosen by
 * its method name. Replies move the matching callback out of its slot or queue before running it,
 * while events go to a view looked up in the scenes, with a warning when there is none. Creation
 * resets the channel values and then announces readiness. Start subscribes to scene loads, and
 * each load fits the canvases to the screen again.
 */
#include "game/bridge/client_ide_message.h"

#include <cstdio>
#include <map>

#include "engine/input/screen.h"
#include "engine/platform/host_layer.h"
#include "engine/ui/canvas.h"
#include "game/bridge/canvas_adjustment.h"
#include "game/bridge/client_ide.h"
#include "game/bridge/client_ide_system.h"
#include "game/bridge/entrance_list_codec.h"
#include "game/bridge/native_views.h"

// ---------------------------------------------------------------------------
// Fields and lifecycle

void ClientIdeMessage::Describe(engine::TypeBuilder<ClientIdeMessage>& t) {
  // Only configuration and channel values are described. The pending callbacks and m_canvasMatch
  // are state of the running game and are left out.
  t.Field("initChannel", &ClientIdeMessage::initChannel)
      .Field("mail", &ClientIdeMessage::mail)
      .Field("AGE", &ClientIdeMessage::AGE)
      .Field("SCIauthor", &ClientIdeMessage::SCIauthor)
      .Field("SCInumber", &ClientIdeMessage::SCInumber)
      .Field("showMail", &ClientIdeMessage::showMail)
      .Field("moreGames", &ClientIdeMessage::moreGames)
      .Field("ysclBtn", &ClientIdeMessage::ysclBtn)
      .Field("showAdIcon", &ClientIdeMessage::showAdIcon)
      .Field("showLogout", &ClientIdeMessage::showLogout)
      .Field("showExit", &ClientIdeMessage::showExit)
      .Field("showSideCard", &ClientIdeMessage::showSideCard)
      .Field("entranceArr", &ClientIdeMessage::entranceArr)
      .Field("customizeImgArr", &ClientIdeMessage::customizeImgArr)
      .Field("platform", &ClientIdeMessage::platform)
      .Field("safeSize", &ClientIdeMessage::safeSize)
      .Field("width", &ClientIdeMessage::width)
      .Field("height", &ClientIdeMessage::height);
}
ENGINE_REGISTER_COMPONENT(ClientIdeMessage)

void ClientIdeMessage::OnDuplicate() { engine::LogInfo("bridge", "销毁自身"); }

void ClientIdeMessage::OnCreateInstance() {
  engine::LogInfo("bridge", "赋值自身instance");
  // The channel values start empty; the scene's presets of AGE, SCIauthor,
  // SCInumber, showExit, the entrance list and the default images stay.
  initChannel = Channel::Null;
  platform = Platform::Null;
  mail.clear();
  safeSize = 0;
  showMail = moreGames = ysclBtn = showAdIcon = showLogout = showSideCard = false;
  // The member starts out as an empty list, so this acts only if it was set to null after
  // construction.
  if (!entranceArr) entranceArr = std::make_shared<std::vector<bool>>();
  // Comes after the resets, so whatever this call sets off finds the cleared values.
  ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::OnStart() {
  // From the first frame on: the scene that made the receiver is not adjusted by it.
  m_sceneLoaded = engine::Runtime::Current().Scenes().sceneLoaded.Subscribe(this, &ClientIdeMessage::OnSceneLoaded);
}

void ClientIdeMessage::OnUpdate() {
  engine::HostLayer* host = engine::CurrentHost();
  // Without a host there is no queue to read, and the frame passes with nothing done.
  if (!host) return;
  // Handlers run inside this loop, one after another, so a callback started by one message sees
  // the effects of the messages before it.
  for (const engine::HostMessage& message : host->Messages().TakeAll()) Receive(message.method, message.argument);
}

void ClientIdeMessage::OnDestroyInstance() {
  // Undoes the subscription made in OnStart, so that a later scene load does not call into a
  // destroyed receiver.
  engine::Runtime::Current().Scenes().sceneLoaded.Unsubscribe(m_sceneLoaded);
}

void ClientIdeMessage::OnSceneLoaded(const engine::SceneInfo&) {
  // The camera's orthographic size would be recorded here; the engine has
  // no camera component yet, so OldorthographicSize keeps its last value.
  AdjustCanvasScalers("");
}

// ---------------------------------------------------------------------------
// Dispatch

void ClientIdeMessage::Receive(std::string_view method, const std::string& argument) {
  using Handler = void (ClientIdeMessage::*)(const std::string&);
  using Plain = void (ClientIdeMessage::*)();
  // Built once, at the first message. Names match exactly, letter case included, and a new handler
  // is reachable by message only when it is entered here or in the table below.
  static const std::map<std::string_view, Handler, std::less<>> kWithArgument{
      {"callMsg", &ClientIdeMessage::callMsg},
      {"callFail", &ClientIdeMessage::callFail},
      {"callChannel", &ClientIdeMessage::callChannel},
      {"callImgArr", &ClientIdeMessage::callImgArr},
      {"callBool", &ClientIdeMessage::callBool},
      {"callYSVal", &ClientIdeMessage::callYSVal},
      {"callAcceptOperate", &ClientIdeMessage::callAcceptOperate},
      {"callNaviteData", &ClientIdeMessage::callNaviteData},
      {"callIconNaviteData", &ClientIdeMessage::callIconNaviteData},
      {"IconSetActive", &ClientIdeMessage::IconSetActive},
      {"abMask", &ClientIdeMessage::abMask},
      {"callSHowPP", &ClientIdeMessage::callSHowPP},
      {"OpenPrivacyPolicy", &ClientIdeMessage::OpenPrivacyPolicy},
      {"AdjustCanvasScalers", &ClientIdeMessage::AdjustCanvasScalers},
      {"openPanel", &ClientIdeMessage::openPanel},
  };
  // The argument that came with one of these messages is dropped.
  static const std::map<std::string_view, Plain, std::less<>> kWithoutArgument{
      {"hideNavite", &ClientIdeMessage::hideNavite},
      {"hideIconNavite", &ClientIdeMessage::hideIconNavite},
  };
  if (auto it = kWithArgument.find(method); it != kWithArgument.end()) return (this->*it->second)(argument);
  if (auto it = kWithoutArgument.find(method); it != kWithoutArgument.end()) return (this->*it->second)();
  // Its parameter type does not fit Handler, so it cannot stand in the table. This check keeps it
  // from being logged as an unknown name.
  if (method == "callAbPath") {
    engine::LogWarning("bridge", "callAbPath takes a list of paths and cannot arrive as a text message");
    return;
  }
  // The name is outside text of any length, so at most 64 characters of it reach the log.
  engine::LogWarning("bridge", "unknown native message '" + std::string(method.substr(0, 64)) + "'");
}

// ---------------------------------------------------------------------------
// Replies to pending callbacks

void ClientIdeMessage::callMsg(const std::string& text) {
  engine::LogInfo("bridge", "接收成功");
  // Any non-empty text counts as success. An empty one leaves the callback in its slot, where a
  // later callMsg or callFail can still settle it.
  if (text.empty() || !Action) return;
  // Taken out before the call: the reward code may start the next video.
  BoolCallback callback = std::move(Action);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly. Doing
  // so after the call would erase a callback registered during it.
  Action = nullptr;
  callback(true);
}

void ClientIdeMessage::callFail(const std::string& text) {
  engine::LogInfo("bridge", "err：" + text);
  // Unlike in callMsg, the text does not matter here: an empty one also settles the pending video,
  // with false.
  if (!Action) return;
  BoolCallback callback = std::move(Action);
  Action = nullptr;
  callback(false);
}

void ClientIdeMessage::callBool(const std::string& text) {
  // Replies carry no identifier, so pairing rests on order alone: with two queries waiting, the
  // first reply answers the older one.
  if (ActionBool.empty()) {
    engine::LogInfo("bridge", "callBool without a pending shortcut query");
    return;
  }
  BoolCallback callback = std::move(ActionBool.front());
  // Removed before the call, so the callback can queue another query without disturbing the
  // pairing.
  ActionBool.pop_front();
  // An empty callback still uses up its reply, which keeps the later pairs in step. Only the exact
  // text "true" means yes; "True" and "1" give false.
  if (callback) callback(text == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
  // Only logged: a waiting callback still receives the empty text.
  if (text.empty()) engine::LogInfo("bridge", "没有接收到参数");
  if (!ActionString) return;
  TextCallback callback = std::move(ActionString);
  ActionString = nullptr;
  callback(text);
}

void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
  if (!ActionAb) return;
  TextListCallback callback = std::move(ActionAb);
  // Emptied before the call, as in callMsg, so the callback may register the next one. With
  // nothing waiting, the paths are discarded without a log line.
  ActionAb = nullptr;
  callback(paths);
}

void ClientIdeMessage::openPanel(const std::string& name) {
  // Invoking an empty std::function throws std::bad_function_call, so the opener is tested first.
  if (!consolePanelOpener) {
    engine::LogWarning("bridge", "openPanel is a desktop console line; nothing here opens panels by name");
    return;
  }
  consolePanelOpener(name);
}

// ---------------------------------------------------------------------------
// Messages handed on to the views of the loaded scenes

namespace {

// A two-component vector as "(1080.0, 1920.0)".
std::string VectorText(engine::Vec2 v) {
  char text[64];
  // snprintf cuts the text to the buffer and terminates it, so very large components shorten the
  // log line and do not overrun the array.
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return text;
}

template <typename View>
View* FindView() {
  // Looked up for each message and never stored, because a scene load can replace the view and
  // leave a kept pointer dangling.
  return engine::Runtime::Current().FindObjectOfType<View>();
}

}  // namespace

void ClientIdeMessage::callAcceptOperate(const std::string& type) {
  // Only the one component the search returns gets the event, even if the scenes hold several.
  if (auto* target = FindView<OperateEventTarget>()) return target->AcceptOperate(type);
  engine::LogWarning("bridge", "no operate component in the scene: add one to accept operate events");
}

void ClientIdeMessage::callNaviteData(const std::string& json) {
  engine::LogInfo("bridge", "接受到调用命令================>");
  if (auto* view = FindView<NativeAdView>()) return view->ShowNativeAd(json);
  engine::LogWarning("bridge", "no native-ad view in the scene: add one to show native advertisements");
}

void ClientIdeMessage::callIconNaviteData(const std::string& json) {
  if (auto* view = FindView<IconNativeAdView>()) return view->ShowIconAd(json);
  engine::LogWarning("bridge", "no icon native-ad view in the scene: add one to show icon advertisements");
}

void ClientIdeMessage::hideNavite() {
  if (auto* view = FindView<NativeAdView>()) return view->HideNativeAd();
  engine::LogWarning("bridge", "no native-ad view in the scene to hide");
}

void ClientIdeMessage::hideIconNavite() {
  if (auto* view = FindView<IconNativeAdView>()) return view->HideIconAd();
  engine::LogWarning("bridge", "no icon native-ad view in the scene to hide");
}

void ClientIdeMessage::IconSetActive(const std::string& text) {
  // Anything but the exact text "true" hides the group, empty text included.
  if (auto* view = FindView<IconNativeAdView>()) return view->SetGroupActive(text == "true");
  engine::LogWarning("bridge", "no icon native-ad view in the scene to show or hide its group");
}

void ClientIdeMessage::abMask(const std::string& text) {
  if (auto* mask = FindView<AdMaskView>()) return mask->Show(text);
  engine::LogWarning("bridge", "no advertisement mask in the scene: add one to show the mask");
}

void ClientIdeMessage::callSHowPP(const std::string& text) {
  auto* privacy = FindView<PrivacySceneView>();
  if (!privacy) {
    engine::LogWarning("bridge", "no privacy gate in the scene: add one to open the game or the privacy scene");
    return;
  }
  // Only the exact text "jump" opens the game; every other text, empty included, leads to the
  // privacy scene.
  if (text == "jump") privacy->openGame();
  else privacy->showPPScene();
}

// The argument is ignored; the parameter is there so that the method fits the Handler type in
// Receive.
void ClientIdeMessage::OpenPrivacyPolicy(const std::string&) {
  engine::Runtime::Current().Scenes().LoadScene("QPrivacyPolicy");
}

// ---------------------------------------------------------------------------
// Canvas adjustment

void ClientIdeMessage::AdjustCanvasScalers(const std::string& text) {
  // The reference is the receiver's own width and height. While either is 0, CanvasMatch gives
  // nothing and the adjustment ends in the warning below.
  const ScreenSize reference{width, height};
  // Empty text, as OnSceneLoaded passes, means the present screen. A message can name another
  // size: "720_1600" (0.45) against 1080 x 1920 (0.5625) gives match 0, so the canvases scale with
  // the width.
  const std::optional<ScreenSize> screen =
      text.empty() ? ScreenSize{engine::Screen::Width(), engine::Screen::Height()} : ParseScreenSize(text);
  // ParseScreenSize has already logged the unreadable text.
  if (!screen) return;
  const std::optional<float> match = CanvasMatch(*screen, reference);
  if (!match) {
    engine::LogWarning("bridge", "canvas adjustment skipped: screen " + std::to_string(screen->width) + " x " +
                                     std::to_string(screen->height) + " against reference " + std::to_string(width) +
                                     " x " + std::to_string(height) + " gives no ratio");
    return;
  }
  // Stored before the search, so CanvasMatchWeight() reports the match even when no scaler is
  // found. A skipped adjustment leaves the former value.
  m_canvasMatch = match;
  for (engine::ui::CanvasScaler* scaler :
       engine::Runtime::Current().FindObjectsOfType<engine::ui::CanvasScaler>(true)) {
    // A scaler whose object has no Canvas keeps its own match.
    if (!scaler->GetComponent<engine::ui::Canvas>()) continue;
    scaler->matchWidthOrHeight = *match;
    engine::LogInfo("bridge", "Canvas ReferenceResolution: " + VectorText(scaler->referenceResolution));
  }
  // The main camera takes AdjustedOrthographicSize once the render layer
  // has an orthographic camera component.
}
