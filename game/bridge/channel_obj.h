#pragma once
// The channel configuration handed to each channel callback: a copy of the
// receiver's values at the moment of the reply, except the entrance list,
// which stays shared with the receiver.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/bridge/channel.h"

using EntranceList = std::shared_ptr<std::vector<bool>>;

// Every value of a channel record, each with its default (written out, so
// that a designated initializer may leave any of them unnamed); name the
// ones that differ:
//   ChannelObj record({.initChannel = Channel::oppo, .showExit = true});
struct ChannelObjDef {
  Channel initChannel = Channel::Null;
  std::string mail = {};
  bool moreGames = false;
  bool ysclBtn = false;
  bool showMail = false;
  bool showAdIcon = false;
  bool showLogout = false;
  bool showExit = false;
  bool showSideCard = false;
  Platform platform = Platform::Null;
  EntranceList entranceArr = {};  // null gives the record an empty list of its own
  std::string SCIauthor = {};
  std::string SCInumber = {};
  int32_t AGE = 0;
  int32_t safeSize = 0;
};

class ChannelObj {
 public:
  explicit ChannelObj(ChannelObjDef def);

  Channel initChannel() const { return m_def.initChannel; }
  const std::string& mail() const { return m_def.mail; }
  bool moreGames() const { return m_def.moreGames; }
  bool ysclBtn() const { return m_def.ysclBtn; }
  bool showMail() const { return m_def.showMail; }
  bool showAdIcon() const { return m_def.showAdIcon; }
  bool showLogout() const { return m_def.showLogout; }
  bool showExit() const { return m_def.showExit; }
  bool showSideCard() const { return m_def.showSideCard; }
  Platform platform() const { return m_def.platform; }
  // Never null.
  const EntranceList& entranceArr() const { return m_def.entranceArr; }
  const std::string& SCIauthor() const { return m_def.SCIauthor; }
  const std::string& SCInumber() const { return m_def.SCInumber; }
  int32_t AGE() const { return m_def.AGE; }
  int32_t safeSize() const { return m_def.safeSize; }

 private:
  ChannelObjDef m_def;
};
