#pragma once
// The vocabulary of calls to the native layer: call names and audio codes.
// The names are the native layer's method names and are spelled as it
// spells them. Constants marked "not sent" are part of the vocabulary but
// no operation of the game sends them.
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
