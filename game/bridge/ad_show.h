#pragma once
// Named advertisement placements and small native operations, so that
// panels never compose call names themselves.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"

class AdShow {
 public:
  static void AdCom();          // a common panel opened
  static void AdPause();        // pause panel: the common placement, then the interstitial
  static void AdLoad();         // loading screen starts
  static void AdLoadEnd();      // loading screen finishes
  static void AdWin();          // win panel shown
  static void AdLost();         // lost panel shown
  static void AdLevelChoose();  // level select shown
  static void AdHome();         // back on the home screen
  static void AdInGame();       // around the in-game panels
  static void AdQuit();
  static void AdLogout();
  static void AdYscl();  // show the privacy policy
  static void AdMore();  // more games
  static void AdSideBar();
  static void AdVibShort();
  static void AdVibLong();

  // A native alert in the current language: only one text of the pair is sent.
  static void AdAlert(std::string_view ch, std::string_view en);
  // The text of the current language.
  static std::string AdFanYi(std::string_view ch, std::string_view en);

  // Once the channel is known: `action` when the channel brings its own
  // exit, `exitAction` otherwise (either may be empty).
  static void AdQuitFrom(std::function<void()> action, std::function<void()> exitAction);
  // Once the channel is known: `action` on the oppo channel only.
  static void AdIsOppo(std::function<void()> action);
  // Asks for the desktop shortcut; the answer runs `istrue` or `isfalse`.
  static void AdDesktop(std::function<void()> istrue, std::function<void()> isfalse);

  // Whole calendar days from the date of `dateStart` to the date of
  // `dateEnd`, negative when the end is earlier; the time of day is ignored.
  static int32_t AdDayDiff(const engine::LocalDateTime& dateStart, const engine::LocalDateTime& dateEnd);
};
