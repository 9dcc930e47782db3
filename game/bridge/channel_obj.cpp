#include "game/bridge/channel_obj.h"

ChannelObj::ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn,
                       bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard,
                       int32_t safeSize, EntranceList entranceArr, std::string SCIauthor, std::string SCInumber,
                       int32_t AGE)
    : m_initChannel(initChannel),
      m_mail(std::move(mail)),
      m_moreGames(moreGames),
      m_ysclBtn(ysclBtn),
      m_showMail(showMail),
      m_showAdIcon(showAdIcon),
      m_showLogout(showLogout),
      m_showExit(showExit),
      m_showSideCard(showSideCard),
      m_platform(platform),
      m_SCIauthor(std::move(SCIauthor)),
      m_SCInumber(std::move(SCInumber)),
      m_AGE(AGE),
      m_safeSize(safeSize) {
  SetEntranceArr(std::move(entranceArr));
}

void ChannelObj::SetEntranceArr(EntranceList value) {
  m_entranceArr = value ? std::move(value) : std::make_shared<std::vector<bool>>();
}
