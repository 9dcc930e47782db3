#pragma once
// Scenes write the entrance switches as a JSON array of booleans.
#include "engine/runtime/field_codec.h"
#include "game/bridge/channel_obj.h"

template <>
struct engine::FieldCodec<EntranceList> {
  static bool Read(const nlohmann::json& v, EntranceList& out, LoadContext&) {
    if (!v.is_array()) return false;
    auto list = std::make_shared<std::vector<bool>>();
    for (const nlohmann::json& item : v) {
      if (!item.is_boolean()) return false;
      list->push_back(item.get<bool>());
    }
    out = std::move(list);
    return true;
  }
};
