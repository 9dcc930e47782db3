#include "engine/render/interface_batches.h"

#include <unordered_map>
#include <variant>

#include "engine/image/sprite.h"
#include "engine/ui/image_pieces.h"
#include "engine/ui/picture.h"

namespace engine {

namespace {

// Decoded pictures of the interface by id, kept for the program's life (a
// few dozen sprites); the decoded size and slice borders are told to the
// picture table so that images can size and cut themselves by them. A reset
// table hands its ids out again, so the kept pictures go with it.
std::shared_ptr<const Picture> PictureOf(ui::PictureId id) {
  static std::unordered_map<ui::PictureId, std::shared_ptr<const Picture>> decoded;
  static uint32_t generation = ui::Pictures::Generation();
  if (id == 0) return nullptr;
  if (generation != ui::Pictures::Generation()) {
    decoded.clear();
    generation = ui::Pictures::Generation();
  }
  auto it = decoded.find(id);
  if (it != decoded.end()) return it->second;
  std::shared_ptr<const Picture> picture;
  if (const ui::PictureInfo* info = ui::Pictures::Find(id)) {
    if (!info->path.empty()) {
      if (SpriteRef sprite = LoadSprite(info->path)) {
        picture = sprite->texture;
        ui::Pictures::SetBorders(id, sprite->borders);
      }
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
  // Only the last batch is compared, because joining an earlier one would change what covers what:
  // textures A, B, A give three batches. The returned reference holds until the next batch is
  // added.
  if (out.batches.empty() || out.batches.back().texture != texture) out.batches.push_back({texture, {}});
  return out.batches.back();
}

// min/max in pixels (y up), turned by `turn` (in pixels); uv with v = 0 at
// the picture's top row.
void AddRect(BlendBatch& batch, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color, const ui::Turn& turn) {
  const Vec2 pbl = turn.Apply(min), pbr = turn.Apply({max.x, min.y});
  const Vec2 ptl = turn.Apply({min.x, max.y}), ptr = turn.Apply(max);
  const BlendVertex bl{{pbl.x, pbl.y, 0}, {uvMin.x, uvMax.y}, color, 0.0f};
  const BlendVertex br{{pbr.x, pbr.y, 0}, {uvMax.x, uvMax.y}, color, 0.0f};
  const BlendVertex tl{{ptl.x, ptl.y, 0}, {uvMin.x, uvMin.y}, color, 0.0f};
  const BlendVertex tr{{ptr.x, ptr.y, 0}, {uvMax.x, uvMin.y}, color, 0.0f};
  batch.vertices.insert(batch.vertices.end(), {bl, br, tl, br, tr, tl});
}

// `pieces` is scratch space, kept across the quads of one list.
void AddQuad(InterfaceBatches& out, const ui::DrawQuad& quad, float scale, std::vector<ui::ImagePiece>& pieces) {
  const std::shared_ptr<const Picture> picture = PictureOf(quad.picture);
  Vec2 pictureSize(0.0f);
  SliceBorders borders;
  if (picture) {
    pictureSize = Vec2(static_cast<float>(picture->width), static_cast<float>(picture->height));
    borders = ui::Pictures::Find(quad.picture)->borders;
  }
  pieces.clear();
  ui::AppendImagePieces(quad, pictureSize, borders, pieces);
  if (pieces.empty()) return;  // filled to nothing, or no area
  BlendBatch& batch = BatchFor(out, picture);
  const ui::Turn turn = quad.turn.Scaled(scale);
  for (const ui::ImagePiece& p : pieces)
    AddRect(batch, p.rect.min * scale, p.rect.max * scale, p.uvMin, p.uvMax, quad.color, turn);
}

// The lines break where the interface measures them: in canvas units at the
// text's own size (the pixels are the canvas scaled, and a break must not
// move with the window's size).
void AddText(InterfaceBatches& out, const ui::DrawText& text, float scale, const Font& font) {
  const std::vector<ui::TextLine> lines = font.Lines(text.text, text.fontSize, text.wrapWidth);
  const float drawScale = scale * text.scale;
  const float fontSize = text.fontSize * drawScale;
  const Vec2 min = text.rect.min * scale, max = text.rect.max * scale;
  const auto align = static_cast<int>(text.alignment);
  const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
  std::vector<float> offsets;
  for (const ui::TextLine& line : lines) {
    const float w = line.width * drawScale;
    offsets.push_back(column == 0 ? 0.0f : column == 1 ? (max.x - min.x - w) * 0.5f : max.x - min.x - w);
  }
  const float height = font.LineHeight(fontSize) * static_cast<float>(lines.size());
  const float top = row == 0 ? max.y : row == 1 ? (min.y + max.y + height) * 0.5f : min.y + height;
  BlendBatch& batch = BatchFor(out, font.Atlas());
  const ui::Turn turn = text.turn.Scaled(scale);
  for (const GlyphQuad& g : font.Layout(lines, fontSize, offsets))
    AddRect(batch, Vec2(min.x, top) + g.min, Vec2(min.x, top) + g.max, g.uvMin, g.uvMax, text.color, turn);
}

}  // namespace

InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list, const Font* font) {
  InterfaceBatches out;
  std::vector<ui::ImagePiece> pieces;
  for (const auto& item : list.items) {
    if (const auto* quad = std::get_if<ui::DrawQuad>(&item)) AddQuad(out, *quad, list.scaleFactor, pieces);
    else if (const auto* text = std::get_if<ui::DrawText>(&item); text && font)
      AddText(out, *text, list.scaleFactor, *font);
  }
  return out;
}

InterfaceBatches BuildInterfaceBatches(const ui::DrawList& list) {
  return BuildInterfaceBatches(list, Font::Default().get());
}

}  // namespace engine
