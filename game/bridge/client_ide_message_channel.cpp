// The channel message: the receiver's channel values from the native
// layer's JSON, and the record handed to channel callbacks.
#include <cctype>
#include <limits>

#include "game/bridge/client_ide_message.h"

namespace {

using Json = nlohmann::json;

// Each reader sets `out` from the value and returns false when the value
// does not fit its field; a missing key reads as `fallback`.
bool ReadBool(const Json& message, const char* key, bool& out) {
  const auto it = message.find(key);
  if (it == message.end()) {
    // A missing key resets the field, so a message that is read to its end replaces all the values
    // it covers and does not merely patch them.
    out = false;
    return true;
  }
  // Nothing is converted: the string "true" and the number 1 both fail the field.
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool ReadText(const Json& message, const char* key, std::string& out) {
  const auto it = message.find(key);
  if (it == message.end()) {
    out.clear();
    return true;
  }
  // A JSON null is refused here, although a missing key is accepted and clears the text.
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool ReadInt(const Json& message, const char* key, int32_t& out) {
  const auto it = message.find(key);
  if (it == message.end()) {
    out = 0;
    return true;
  }
  if (it->is_number_unsigned()) {
    // The library holds non-negative integers from parsed text as unsigned. They are compared at
    // full width before narrowing: 2147483647 passes, 2147483648 does not.
    if (it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(it->get<uint64_t>());
    return true;
  }
  // From parsed text, what gets past this line is a negative integer. A number written as 20.0 is
  // a float to the library and is refused.
  if (!it->is_number_integer()) return false;
  const int64_t value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

// The value must be a string: "7" reads as oppo, a bare 7 fails. The fallback serves a missing key
// only; an unknown name is a failure.
template <typename Enum>
bool ReadEnum(const Json& message, const char* key, Enum fallback, std::optional<Enum> (*parse)(std::string_view),
              Enum& out) {
  const auto it = message.find(key);
  if (it == message.end()) {
    out = fallback;
    return true;
  }
  if (!it->is_string()) return false;
  const std::optional<Enum> value = parse(it->get_ref<const std::string&>());
  if (!value) return false;
  out = *value;
  return true;
}

bool ReadEntrance(const Json& message, EntranceList& out) {
  const auto it = message.find("entrance");
  if (it == message.end()) {
    out = std::make_shared<std::vector<bool>>();
    return true;
  }
  if (!it->is_string()) return false;
  // Makes a new list and leaves the old one unedited, because ChannelObj records handed out
  // earlier share the old one and would change in their holders' hands.
  out = std::make_shared<std::vector<bool>>(ClientIdeMessage::StringToBoolList(it->get_ref<const std::string&>(), "_"));
  return true;
}

std::optional<bool> ParseBool(std::string_view piece) {
  // isspace and tolower are undefined for negative values, which bytes of non-ASCII text can be
  // where char is signed, hence the casts.
  const auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0 || ch == '\0'; };
  while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
  // Only the piece is lowered, so the word passed in must itself be lower case.
  const auto equalsIgnoringCase = [piece](std::string_view word) {
    if (piece.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(piece[i])) != word[i]) return false;
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

}  // namespace

// Empty text applies nothing but still answers the oldest callback with the present values. Text
// that is not an object, or holds a value that does not fit, returns early, so the callback stays
// queued for the next readable message.
void ClientIdeMessage::callChannel(const std::string& text) {
  if (text.empty()) {
    engine::LogInfo("bridge", "使用默认参数");
  } else {
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // turns away too.
    const Json message = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!message.is_object()) {
      engine::LogWarning("bridge", "channel message is not a JSON object; the channel values stay as they were");
      return;
    }
    if (!ReadChannel(message)) return;
  }
  // The new values are kept even when nobody is waiting for them.
  if (ActionCh.empty()) return;
  ChannelCallback callback = std::move(ActionCh.front());
  // Popped before the call, so the callback can queue another request and is not answered twice.
  ActionCh.pop_front();
  if (callback) callback(MakeChannelObj());
}

bool ClientIdeMessage::ReadChannel(const nlohmann::json& message) {
  // In the message's key order; the first value that does not fit stops the
  // read, and the fields after it keep their values.
  const auto stop = [](const char* key) {
    // Logs and gives false in one expression, so each line below can report its key and end the
    // read.
    engine::LogWarning("bridge", std::string("channel message: the value of \"") + key +
                                     "\" does not fit; it and the values after it are not applied");
    return false;
  };
  // Each reader writes its field only on success. With an unknown "platform", the fields from
  // initChannel to showLogout are already new, while platform, showSideCard and the rest keep
  // their old values.
  if (!ReadEnum(message, "channelName", Channel::Null, &ParseChannel, initChannel)) return stop("channelName");
  if (!ReadText(message, "mail", mail)) return stop("mail");
  if (!ReadBool(message, "moreGames", moreGames)) return stop("moreGames");
  if (!ReadBool(message, "ysclBtn", ysclBtn)) return stop("ysclBtn");
  if (!ReadBool(message, "showMail", showMail)) return stop("showMail");
  if (!ReadBool(message, "showAdIcon", showAdIcon)) return stop("showAdIcon");
  if (!ReadBool(message, "showExit", showExit)) return stop("showExit");
  if (!ReadBool(message, "showLogout", showLogout)) return stop("showLogout");
  if (!ReadEnum(message, "platform", Platform::Null, &ParsePlatform, platform)) return stop("platform");
  if (!ReadBool(message, "showSideCard", showSideCard)) return stop("showSideCard");
  if (!ReadInt(message, "safeSize", safeSize)) return stop("safeSize");
  if (!ReadEntrance(message, entranceArr)) return stop("entrance");
  if (!ReadText(message, "SCIauthor", SCIauthor)) return stop("SCIauthor");
  if (!ReadText(message, "SCInumber", SCInumber)) return stop("SCInumber");
  if (!ReadInt(message, "AGE", AGE)) return stop("AGE");
  return true;
}

ChannelObj ClientIdeMessage::MakeChannelObj() const {
  // Designated initializers must follow the declaration order of ChannelObjDef, so a new field
  // goes at the matching place here. Copying entranceArr copies the pointer, not the list.
  return ChannelObj({.initChannel = initChannel,
                     .mail = mail,
                     .moreGames = moreGames,
                     .ysclBtn = ysclBtn,
                     .showMail = showMail,
                     .showAdIcon = showAdIcon,
                     .showLogout = showLogout,
                     .showExit = showExit,
                     .showSideCard = showSideCard,
                     .platform = platform,
                     .entranceArr = entranceArr,
                     .SCIauthor = SCIauthor,
                     .SCInumber = SCInumber,
                     .AGE = AGE,
                     .safeSize = safeSize});
}

std::vector<bool> ClientIdeMessage::StringToBoolList(std::string_view input, std::string_view separator) {
  // An empty separator would be found at start itself, start would not advance, and the loop would
  // not end.
  assert(!separator.empty() && "StringToBoolList needs a separator");
  std::vector<bool> out;
  // Without this, empty input would count as one unreadable piece and give a list holding a single
  // false.
  if (input.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t end = input.find(separator, start);
    // For "true_false" the first piece is characters 0 to 3 and start moves to 5; the last piece
    // runs to the end of the text.
    const std::string_view piece = input.substr(start, end == std::string_view::npos ? end : end - start);
    const std::optional<bool> value = ParseBool(piece);
    if (!value) engine::LogError("bridge", "无法将字符串 '" + std::string(piece) + "' 转换为布尔值");
    // An unreadable piece still takes its place, so later entries keep their index: "true_x_true"
    // gives true, false, true.
    out.push_back(value.value_or(false));
    // Tested after the push, so a trailing separator adds one more entry: "true_" gives true,
    // false.
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
  return out;
}
