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

class ChannelObj {
 public:
  ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn, bool showMail,
             bool showAdIcon, bool showLogout, bool showExit, bool showSideCard, int32_t safeSize,
             EntranceList entranceArr, std::string SCIauthor, std::string SCInumber, int32_t AGE);

  Channel initChannel() const { return m_initChannel; }
  void SetInitChannel(Channel value) { m_initChannel = value; }
  const std::string& mail() const { return m_mail; }
  void SetMail(std::string value) { m_mail = std::move(value); }
  bool moreGames() const { return m_moreGames; }
  void SetMoreGames(bool value) { m_moreGames = value; }
  bool ysclBtn() const { return m_ysclBtn; }
  void SetYsclBtn(bool value) { m_ysclBtn = value; }
  bool showMail() const { return m_showMail; }
  void SetShowMail(bool value) { m_showMail = value; }
  bool showAdIcon() const { return m_showAdIcon; }
  void SetShowAdIcon(bool value) { m_showAdIcon = value; }
  bool showLogout() const { return m_showLogout; }
  void SetShowLogout(bool value) { m_showLogout = value; }
  bool showExit() const { return m_showExit; }
  void SetShowExit(bool value) { m_showExit = value; }
  bool showSideCard() const { return m_showSideCard; }
  void SetShowSideCard(bool value) { m_showSideCard = value; }
  Platform platform() const { return m_platform; }
  void SetPlatform(Platform value) { m_platform = value; }
  // Never null: a null list given to the constructor becomes an empty one.
  const EntranceList& entranceArr() const { return m_entranceArr; }
  void SetEntranceArr(EntranceList value);
  const std::string& SCIauthor() const { return m_SCIauthor; }
  void SetSCIauthor(std::string value) { m_SCIauthor = std::move(value); }
  const std::string& SCInumber() const { return m_SCInumber; }
  void SetSCInumber(std::string value) { m_SCInumber = std::move(value); }
  int32_t AGE() const { return m_AGE; }
  void SetAGE(int32_t value) { m_AGE = value; }
  int32_t safeSize() const { return m_safeSize; }
  void SetSafeSize(int32_t value) { m_safeSize = value; }

 private:
  Channel m_initChannel;
  std::string m_mail;
  bool m_moreGames;
  bool m_ysclBtn;
  bool m_showMail;
  bool m_showAdIcon;
  bool m_showLogout;
  bool m_showExit;
  bool m_showSideCard;
  Platform m_platform;
  EntranceList m_entranceArr;
  std::string m_SCIauthor;
  std::string m_SCInumber;
  int32_t m_AGE;
  int32_t m_safeSize;
};
