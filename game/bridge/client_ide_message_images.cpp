// Custom images: the native layer's pictures for the start, loading and
// home screens, or a request for the scene's default picture.
#include <charconv>

#include "engine/image/base64.h"
#include "engine/image/picture.h"
#include "game/bridge/client_ide_message.h"

namespace {

// Splits a message into index, image data and an ignored remainder. "2_Vmr_" gives index 2 with
// empty data, which selects the second default picture.
constexpr std::string_view kSeparator = "_Vmr_";

// A decimal int32 with optional surrounding blanks and sign, as the native
// layer writes an index.
std::optional<int32_t> ParseIndex(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a leading minus but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number too large for int32 fails through ec; trailing characters, as in "3a", leave ptr
  // short of end.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void ClientIdeMessage::callImgArr(const std::string& text) {
  const size_t split = text.find(kSeparator);
  if (split == std::string::npos) {
    engine::LogWarning("bridge", "callImgArr without \"_Vmr_\": ignored");
    return;
  }
  const std::string_view rest = std::string_view(text).substr(split + kSeparator.size());
  // Without a second separator find returns npos, and substr then takes everything that is left.
  const std::string_view data = rest.substr(0, rest.find(kSeparator));
  const std::optional<int32_t> index = ParseIndex(std::string_view(text).substr(0, split));
  // The index must parse even when image data follows, though its value only matters for a default
  // picture.
  if (!index) {
    engine::LogWarning(
        "bridge", "callImgArr index '" + text.substr(0, std::min<size_t>(split, 32)) + "' is not a number: ignored");
    return;
  }
  if (ActionIMG.empty()) return;

  // Every return before the pop leaves the front callback queued, so a later message can still
  // answer it.
  engine::SpriteRef image;
  if (!data.empty()) {
    std::optional<engine::SpriteRef> decoded = ConvertFromBase64(data);
    if (!decoded) {
      engine::LogWarning("bridge", "callImgArr image data is not Base64: the request stays pending");
      return;
    }
    image = std::move(*decoded);
  } else {
    // Indexes count from 1: with three defaults, 3 reads element 2 and 0 or 4 is refused. Testing
    // the sign first keeps a negative from being cast to a huge size_t.
    if (*index < 1 || static_cast<size_t>(*index) > customizeImgArr.size()) {
      engine::LogWarning("bridge", "callImgArr default image " + std::to_string(*index) + " does not exist (" +
                                       std::to_string(customizeImgArr.size()) +
                                       " defaults): the request stays pending");
      return;
    }
    image = customizeImgArr[static_cast<size_t>(*index) - 1];
  }
  // Requests are answered oldest first. The callback leaves the queue before it runs, so it can
  // register another request without disturbing this one.
  ImageCallback callback = std::move(ActionIMG.front());
  ActionIMG.pop_front();
  if (callback) callback(image);
  if (data.empty()) engine::LogInfo("bridge", "没有自定义图片使用默认参数");
}

std::optional<engine::SpriteRef> ClientIdeMessage::ConvertFromBase64(std::string_view text) {
  const std::optional<std::vector<uint8_t>> bytes = engine::DecodeBase64(text);
  // An empty optional means the text was not Base64; callImgArr then keeps the request waiting.
  if (!bytes) return std::nullopt;
  engine::PictureResult result = engine::DecodePicture(*bytes, "custom image");
  return engine::MakeWholeSprite(std::move(result.picture), "custom image");
}
