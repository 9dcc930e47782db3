#include "engine/render/interface_batches.h"

#include <unordered_map>
#include <variant>

#include "engine/image/sprite.h"
#include "engine/ui/picture.h"

namespace engine {

namespace {

// Decoded pictures of the interface by id, kept for the program's life (a
// few dozen sprites); the decoded size is told to the picture table so that
// images can size themselves to it.
std::shared_ptr<const Picture> PictureOf(ui::PictureId id) {
  static std::unordered_map<ui::PictureId, std::shared_ptr<const Picture>> decoded;
  if (id == 0) return nullptr;
  auto it = decoded.find(id);
  if (it != decoded.end()) return it->second;
  std::shared_ptr<const Picture> picture;
  if (const ui::PictureInfo* info = ui::Pictures::Find(id)) {
    if (!info->path.empty()) {
      if (SpriteRef sprite = LoadSprite(info->path)) picture = sprite->texture;
    } else if (info->width > 0 && info->height > 0) {
      auto raw = std::make_shared<Picture>();
      raw->width = info->width;
      raw->height = info->height;
      raw->rgba = info->rgba;
      picture = std::move(raw);
    }
  }
  if (picture) ui::Pictures::SetSize(id, picture->width, picture->height);
  decoded.emplace(id, picture);
  return picture;
}

BlendBatch& BatchFor(InterfaceBatches& out, const std::shared_ptr<const Picture>& texture) {
  if (out.batches.empty() || out.batches.back().texture != texture) out.batches.push_back({texture, {}});
  return out.batches.back();
}

// min/max in pixels (y up); uv with v = 0 at the picture's top row.
void AddRect(BlendBatch& batch, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
  const BlendVertex bl{{min.x, min.y, 0}, {uvMin.x, uvMax.y}, color, 0.0f};
  const BlendVertex br{{max.x, min.y, 0}, {uvMax.x, uvMax.y}, color, 0.0f};
  const BlendVertex tl{{min.x, max.y, 0}, {uvMin.x, uvMin.y}, color, 0.0f};
  const BlendVertex tr{{max.x, max.y, 0}, {uvMax.x, uvMin.y}, color, 0.0f};
  batch.vertices.insert(batch.vertices.end(), {bl, br, tl, br, tr, tl});
}

void AddQuad(InterfaceBatches& out, const ui::DrawQuad& quad, float scale) {
  const std::shared_ptr<const Picture> picture = PictureOf(quad.picture);
  // A fill shows part of the picture: the visible rectangle's share of the whole.
  const Vec2 size = quad.rect.Size();
  Vec2 uvMin(0.0f), uvMax(1.0f);
  if (size.x > 0.0f && size.y > 0.0f) {
    const Vec2 from = (quad.visibleRect.min - quad.rect.min) / size;
    const Vec2 to = (quad.visibleRect.max - quad.rect.min) / size;
    uvMin = {from.x, 1.0f - to.y};
    uvMax = {to.x, 1.0f - from.y};
  }
  AddRect(BatchFor(out, picture), quad.visibleRect.min * scale, quad.visibleRect.max * scale, uvMin, uvMax, quad.color);
}

// The lines break where the interface measures them: in canvas units at the
// text's own size (the pixels are the canvas scaled, and a break must not
// move with the window's size).
void AddText(InterfaceBatches& out, const ui::DrawText& text, float scale, const Font& font) {
  const std::vector<ui::TextLine> lines = font.Lines(text.text, text.fontSize, text.wrapWidth);
  const float fontSize = text.fontSize * scale;
  const Vec2 min = text.rect.min * scale, max = text.rect.max * scale;
  const auto align = static_cast<int>(text.alignment);
  const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
  std::vector<float> offsets;
  for (const ui::TextLine& line : lines) {
    const float w = line.width * scale;
    offsets.push_back(column == 0 ? 0.0f : column == 1 ? (max.x - min.x - w) * 0.5f : max.x - min.x - w);
  }
  const float height = font.LineHeight(fontSize) * static_cast<float>(lines.size());
  const float top = row == 0 ? max.y : row == 1 ? (min.y + max.y + height) * 0.5f : min.y + height;
  BlendBatch& batch = BatchFor(out, font.Atlas());
  for (const GlyphQuad& g : font.Layout(lines, fontSize, offsets))
    AddRect(batch, Vec2(min.x, top) + g.min, Vec2(min.x, top) + g.max, g.uvMin, g.uvMax, text.color);
}

}  // namespace

InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list, const Font* font) {
  InterfaceBatches out;
  for (const auto& item : list.items) {
    if (const auto* quad = std::get_if<ui::DrawQuad>(&item)) AddQuad(out, *quad, list.scaleFactor);
    else if (const auto* text = std::get_if<ui::DrawText>(&item); text && font)
      AddText(out, *text, list.scaleFactor, *font);
  }
  return out;
}

InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list) {
  return BuildInterfaceBatches(list, Font::Default().get());
}

}  // namespace engine
