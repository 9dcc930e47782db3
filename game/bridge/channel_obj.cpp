/*
 * Takes over the given values and puts a new empty entrance list in place of a null one, which is
 * what keeps entranceArr() non-null.
 */
#include "game/bridge/channel_obj.h"

ChannelObj::ChannelObj(ChannelObjDef def) : m_def(std::move(def)) {
  if (!m_def.entranceArr) m_def.entranceArr = std::make_shared<std::vector<bool>>();
}
