#pragma once
// A picture shown on an interface image: the texture and the part of it
// that is drawn, with its pivot and the borders it is sliced at.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/image/picture.h"
#include "engine/image/slice_borders.h"
#include "engine/runtime/field_codec.h"
#include "engine/runtime/math.h"

namespace engine {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Sprite {
  std::shared_ptr<const Picture> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  SliceBorders borders;
  std::string name;
};

// Null is "no picture".
using SpriteRef = std::shared_ptr<const Sprite>;

// The whole texture, pivot at the centre.
SpriteRef MakeWholeSprite(std::shared_ptr<const Picture> texture, std::string name = {});

// A picture file under the assets by resource path ("Host/CustomizeImg1"
// is assets/Host/CustomizeImg1.png, or .jpg); null, and a log line, when
// there is none or it does not decode.
//
// Its slice borders come from the sidecar beside the picture file
// (assets/UI/Art/card.png -> assets/UI/Art/card.slice.json):
//   {"left": 32, "right": 32, "top": 32, "bottom": 32}
// whole source pixels, each side optional (0 when left out), left + right
// at most the width and top + bottom at most the height. No sidecar: no
// borders. A sidecar that breaks these rules is logged with its path and
// ignored (no borders). While a loaded sprite is held anywhere, loading its
// file again returns the same sprite.
SpriteRef LoadSprite(const std::string& resourcePath);

// Scenes and templates name sprites by resource path; null or "" is none.
template <>
struct FieldCodec<SpriteRef> {
  static bool Read(const nlohmann::json& v, SpriteRef& out, LoadContext& context);
};

}  // namespace engine
