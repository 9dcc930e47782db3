#pragma once
// The vocabulary of calls to the native layer: call names, audio codes and
// the numbered parameters. The names are the native layer's method names and
// are spelled as it spells them (misspellings included); every call site
// names its call through these, so a search for a constant finds every use.
// Constants marked "not sent" are part of the vocabulary but no operation of
// the game sends them.
#include <array>
#include <cstdint>
#include <string_view>

struct ClientIde {
  static constexpr int32_t PlayMusic = 1;
  static constexpr int32_t PlaySound = 2;
  static constexpr int32_t SetMusic = 3;
  static constexpr int32_t SetSound = 4;
  static constexpr int32_t StopMusic = 5;
  static constexpr int32_t StopSound = 6;
  static constexpr int32_t PauseMusic = 7;
  static constexpr int32_t PauseSound = 8;
  // The call name of each audio code, code 1 first (SetMusic and SetSound
  // open the music and the sounds).
  static constexpr std::array<std::string_view, 8> AudioCalls{"PlayMusic", "PlaySound", "OpenMusic",  "OpenSound",
                                                              "StopMusic", "StopSound", "PauseMusic", "PauseSound"};

  static constexpr std::string_view Img = "CustomizeImg";
  static constexpr std::string_view Interstitial = "ADInterstitial";  // sent only in its test form
  static constexpr std::string_view Video = "ADShowVideo";
  static constexpr std::string_view NativeNt = "ADShowNativeNt";  // not sent
  static constexpr std::string_view Native = "ADShowNative";
  static constexpr std::string_view iconNative = "showIconNavtive";
  static constexpr std::string_view HideNative = "ADHideNative";  // not sent
  static constexpr std::string_view Quit = "ADShowQuit";
  static constexpr std::string_view MoreExciting = "ADShowMoreExciting";
  static constexpr std::string_view Yscl = "YinSiZhengCe";
  static constexpr std::string_view YsclVal = "YinSiZhengCeVal";
  static constexpr std::string_view Alert = "ADShowAlert";
  static constexpr std::string_view Toast = "ADShowTost";  // not sent
  static constexpr std::string_view TestNative = "TestADShowNative";
  static constexpr std::string_view TestInterstitial = "TestADInterstitial";
  static constexpr std::string_view TestVideo = "TestADShowVideo";
  static constexpr std::string_view Ready = "onReady";
  static constexpr std::string_view ChannelInfo = "onChannelInfo";
  static constexpr std::string_view Logout = "onLogout";
  static constexpr std::string_view ABPath = "onAbPath";
  static constexpr std::string_view ReqOperate = "onReqOperate";
  static constexpr std::string_view onSideBar = "onShowSideCardView";
  static constexpr std::string_view onInit = "onInit";  // not sent
  static constexpr std::string_view EnterGame = "onEnterGame";
  static constexpr std::string_view vibShort = "onVibrateShort";
  static constexpr std::string_view vibLong = "onVibrateLong";
  static constexpr std::string_view hasShortcut = "onHasShortcutInstalled";
  static constexpr std::string_view installShortcut = "onInstallShortcut";
  static constexpr std::string_view isShortcut = "isStartupByShortcut";
};

// The parameter of ReqOperate: where the player is when the game asks the
// native layer for an operate event.
struct ReqOperateAt {
  static constexpr int32_t MenuScene = 1;
  static constexpr int32_t GameScene = 2;
  static constexpr int32_t WinPanel = 3;   // the win panel was shown
  static constexpr int32_t LostPanel = 4;  // the lost panel was shown
};

// The parameter of Img: which screen's background picture is asked for. The
// reply's default picture is the receiver's customizeImgArr at index - 1.
struct CustomizeImgIndex {
  static constexpr int32_t StartPanel = 1;
  static constexpr int32_t LoadPanel = 2;
  static constexpr int32_t MainPanel = 3;
};
