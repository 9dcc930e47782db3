/*
 * Keeps an image's sprite path and its picture in step and its fill amount in range. The setters
 * do so for code, and OnCreate does it for values loaded into the fields directly.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/runtime/log.h"
#include "engine/runtime/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_codecs.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Image)

void Image::Describe(TypeBuilder<Image>& t) {
  DescribeGraphic(t);
  t.Field("sprite", &Image::m_sprite)
      .Field("imageType", &Image::imageType)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect);
}

// Fields are set before the creation hooks run; the authored sprite path becomes its picture here.
void Image::OnCreate() {
  // A picture already set by code wins over the authored path.
  if (!m_picture) m_picture = Pictures::FromPath(m_sprite);
  fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::SetSprite(std::string path) {
  // The lookup comes first because the next line moves the path away.
  m_picture = Pictures::FromPath(path);
  m_sprite = std::move(path);
}

void Image::SetPicture(PictureId picture) {
  m_picture = picture;
  // Cleared so that Sprite() does not name a picture that is no longer shown.
  m_sprite.clear();
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const PictureInfo* info = Pictures::Find(m_picture);
  auto* rect = GetComponent<RectTransform>();
  if (!info || info->width <= 0 || !rect) {
    LogWarning("ui", "SetNativeSize on '" + Owner().Name() + "': picture size unknown; size kept");
    return;
  }
  // Native size means a fixed size: the anchors close to a point at their middle.
  const Vec2 middle = (rect->anchorMin + rect->anchorMax) * 0.5f;
  // Read before the anchors and size change and written back after them, so the element ends with
  // the anchored position it had. Anchors stretched from 0 to 1 close at 0.5.
  const Vec2 position = rect->AnchoredPosition();
  rect->anchorMin = rect->anchorMax = middle;
  rect->sizeDelta = Vec2(static_cast<float>(info->width), static_cast<float>(info->height));
  rect->SetAnchoredPosition(position);
}

std::string_view FillMethodName(FillMethod method) {
  static constexpr std::array<std::string_view, 4> kNames = {"None", "Horizontal", "Vertical", "Radial"};
  // Indexed by the enumerator's value, so the names must keep the order of the enum and a new fill
  // method needs its entry here.
  return kNames[static_cast<size_t>(method)];
}

std::string_view ImageTypeName(ImageType type) {
  static constexpr std::array<std::string_view, 3> kNames = {"Simple", "Sliced", "Tiled"};
  // The same rule holds for ImageType: one name for each enumerator, in the same order.
  return kNames[static_cast<size_t>(type)];
}

}  // namespace engine::ui
