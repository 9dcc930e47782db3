/*
 * Translates named game moments into ClientIdeSystem::Control calls, so callers need no placement
 * codes or call names. Plain requests are sent and forgotten. Those that need an answer wrap the
 * caller's functions in a channel or bool callback, which picks the one to run when the reply
 * arrives. Text helpers choose between two languages by the language set at the time of the call.
 */
#include "game/bridge/ad_show.h"

#include <cassert>
#include <limits>

#include "engine/runtime/log.h"
#include "game/bridge/client_ide.h"
#include "game/bridge/client_ide_system.h"
#include "game/localisation/language_manager.h"

namespace {

void Native(std::string_view placement) { ClientIdeSystem::Control(ClientIde::Native, placement); }
// Same call as Native with an extra `true` argument; the win and lost placements go this way.
void TestNative(std::string_view placement) { ClientIdeSystem::Control(ClientIde::Native, placement, true); }

bool IsChinese() { return LanguageManager::mLanguage == Language::Chinese; }

}  // namespace

void AdShow::AdCom() { Native("101"); }
// Sends two requests in a fixed order: placement 101 through AdCom, then the interstitial.
void AdShow::AdPause() {
  AdCom();
  ClientIdeSystem::Control(ClientIde::Interstitial, true);
}
void AdShow::AdLoad() { Native("102"); }
void AdShow::AdLoadEnd() { Native("144"); }
void AdShow::AdWin() { TestNative("103"); }
void AdShow::AdLost() { TestNative("104"); }
void AdShow::AdLevelChoose() { Native("105"); }
void AdShow::AdHome() { Native("106"); }
void AdShow::AdInGame() { Native("108"); }
void AdShow::AdQuit() { ClientIdeSystem::Control(ClientIde::Quit); }
void AdShow::AdLogout() { ClientIdeSystem::Control(ClientIde::Logout); }
void AdShow::AdYscl() { ClientIdeSystem::Control(ClientIde::Yscl); }
void AdShow::AdMore() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void AdShow::AdSideBar() { ClientIdeSystem::Control(ClientIde::onSideBar); }
void AdShow::AdVibShort() { ClientIdeSystem::Control(ClientIde::vibShort); }
void AdShow::AdVibLong() { ClientIdeSystem::Control(ClientIde::vibLong); }

void AdShow::AdAlert(std::string_view ch, std::string_view en) {
  ClientIdeSystem::Control(ClientIde::Alert, IsChinese() ? ch : en);
}

// Returns its own string, so the result stays valid after the texts behind both views are gone.
std::string AdShow::AdFanYi(std::string_view ch, std::string_view en) { return std::string(IsChinese() ? ch : en); }

// Both functions are moved into the callback, which then owns them; the reply may come after this
// call has returned and the caller's copies are gone.
void AdShow::AdQuitFrom(std::function<void()> action, std::function<void()> exitAction) {
  ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([action = std::move(action),
                                                                    exitAction = std::move(exitAction)](ChannelObj c) {
                             const auto& chosen = c.showExit() ? action : exitAction;
                             // Calling an empty std::function throws, so a choice the caller left
                             // empty does nothing.
                             if (chosen) chosen();
                           }));
}

void AdShow::AdIsOppo(std::function<void()> action) {
  ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([action = std::move(action)](ChannelObj c) {
                             // The channel name is logged for every reply, including those where
                             // `action` does not run.
                             engine::LogInfo("bridge", std::string(ChannelName(c.initChannel())));
                             if (c.initChannel() == Channel::oppo && action) action();
                           }));
}

void AdShow::AdDesktop(std::function<void()> istrue, std::function<void()> isfalse) {
  ClientIdeSystem::Control(ClientIde::installShortcut,
                           BoolCallback([istrue = std::move(istrue), isfalse = std::move(isfalse)](bool installed) {
                             // Exactly one branch runs per reply, and its log line is written even
                             // if the caller passed no function for that outcome.
                             if (installed) {
                               if (istrue) istrue();
                               engine::LogInfo("bridge", "创建桌面图标成功!");
                             } else {
                               if (isfalse) isfalse();
                               engine::LogInfo("bridge", "创建桌面图标失败!");
                             }
                           }));
}

// Counts date changes, not elapsed hours: from 23:00 on 1 March to 01:00 on 2 March is 1, and
// swapping the arguments gives -1. The log line puts the end date first, so it reads as the
// subtraction it reports.
int32_t AdShow::AdDayDiff(const engine::LocalDateTime& dateStart, const engine::LocalDateTime& dateEnd) {
  const int64_t days = engine::DaysBetween(dateStart, dateEnd);
  engine::LogInfo("bridge", engine::FormatLocalDateTime(dateEnd) + "-" + engine::FormatLocalDateTime(dateStart) + "=" +
                                std::to_string(days));
  // Two valid dates (years 1..9999) are never more than about 3.65 million days apart.
  assert(days >= std::numeric_limits<int32_t>::min() && days <= std::numeric_limits<int32_t>::max() &&
         "AdDayDiff given dates outside the calendar range");
  // The narrowing loses nothing for valid dates: 3.65 million is far below the int32_t limit of
  // about 2.1 billion.
  return static_cast<int32_t>(days);
}
