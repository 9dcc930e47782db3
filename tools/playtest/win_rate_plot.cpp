/*
 * Draws win rate against level as a picture in memory and can write it out as a PNG. A small
 * software canvas does the drawing: lines, discs and text all end in one blending step that clips
 * to the picture. The plot goes down in layers, first grid and axes, then each series with its
 * legend entry, so later series cover earlier ones. Two mapping functions turn levels and rates
 * into pixels, and everything placed by value goes through them.
 */
#include "tools/playtest/win_rate_plot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/png_writer.h"
#include "engine/text/font.h"

namespace playtest {
namespace {

constexpr int kWidth = 1000, kHeight = 600;
// The right margin is wide because the legend stands in it. The plot area left over is 680 by 470
// pixels.
constexpr int kLeft = 80, kRight = 240, kTop = 60, kBottom = 70;  // margins round the plot area
constexpr float kLegendSpacing = 30.0f;
// The level at the right end of the axis. It has to agree with the last tier's upper level and
// with the tick labels.
constexpr int kLastLevel = 50;

struct Rgb {
  uint8_t r, g, b;
};
// The casts keep the low byte of each shift: 0x1F6FB4 gives 31, 111, 180.
Rgb FromHex(unsigned hex) {
  return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex)};
}

class Canvas {
 public:
  Canvas() {
    m_picture.width = kWidth;
    m_picture.height = kHeight;
    // Four bytes a pixel, all 255: opaque white. Blend leaves the fourth byte alone, so the
    // picture stays opaque.
    m_picture.rgba.assign(static_cast<size_t>(kWidth * kHeight * 4), 255);
  }

  // `alpha` 0..1 over what is there.
  void Blend(int x, int y, Rgb c, float alpha = 1.0f) {
    // Callers may pass pixels outside the picture or with no coverage; shapes rely on this test
    // instead of clipping themselves.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0.0f) return;
    uint8_t* p = &m_picture.rgba[static_cast<size_t>((y * kWidth + x) * 4)];
    const auto mix = [alpha](uint8_t under, uint8_t over) {
      // Coverage above 1 is capped, since shapes pass larger values for their inner pixels. Black
      // at 0.5 over white gives 127.5, rounded to 128.
      return static_cast<uint8_t>(std::lround(under + (over - under) * std::min(alpha, 1.0f)));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
  }

  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Blend(x, y, c);
  }

  // A line `width` pixels wide: every pixel near enough to the segment.
  void Line(float x0, float y0, float x1, float y1, Rgb c, float width) {
    const float r = width * 0.5f;
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - r)),
              maxX = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - r)),
              maxY = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    // The floor on the squared length keeps a segment of no length from dividing by zero; it comes
    // out as a dot.
    const float dx = x1 - x0, dy = y1 - y0, length2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = minY; y <= maxY; ++y)
      for (int x = minX; x <= maxX; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // How far along the segment the nearest point to this pixel lies, held to 0..1 so that the
        // ends come out round.
        const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f);
        const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
        // With width 3, a pixel centre 1 from the line is fully covered, at 1.5 half covered and
        // at 2 not at all.
        Blend(x, y, c, r + 0.5f - d);  // a soft pixel at the edge
      }
  }

  // Joined segments through `points`, in the stroke's pattern of dashes
  // (pixels on, off, on, off) carried on from one segment to the next.
  void Polyline(const std::vector<std::pair<float, float>>& points, Rgb c, float width, Stroke stroke) {
    // Even places are drawn and odd ones skipped, so a pattern needs an even number of parts to
    // keep that order when it wraps. Empty means solid.
    static const std::vector<float> kSolid, kDashed = {12, 7}, kDotted = {2, 6}, kDashDot = {12, 5, 2, 5};
    const std::vector<float>& pattern = stroke == Stroke::Dashed    ? kDashed
                                        : stroke == Stroke::Dotted  ? kDotted
                                        : stroke == Stroke::DashDot ? kDashDot
                                                                    : kSolid;
    // The place in the pattern lives outside the segment loop, so a corner does not restart the
    // dashes.
    size_t part = 0;
    float leftInPart = pattern.empty() ? 0.0f : pattern[0];
    for (size_t i = 1; i < points.size(); ++i) {
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      const float length = std::hypot(x1 - x0, y1 - y0);
      if (pattern.empty()) {
        Line(x0, y0, x1, y1, c, width);
        continue;
      }
      for (float done = 0.0f; done < length;) {
        // Goes to the end of the pattern part or of the segment, whichever is nearer. Dashed over
        // 30 pixels draws 0 to 12, skips to 19, draws to 30 and leaves 1 pixel of that dash for
        // the next segment.
        const float step = std::min(leftInPart, length - done);
        if (part % 2 == 0) {
          const float a = done / length, b = (done + step) / length;
          // Line adds round ends of half the width, so a 2 pixel dot drawn 3 wide covers about 5
          // pixels and narrows the gap after it.
          Line(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, c, width);
        }
        done += step;
        leftInPart -= step;
        if (leftInPart <= 0.0f) {
          part = (part + 1) % pattern.size();
          leftInPart = pattern[part];
        }
      }
    }
  }

  // The box reaches a pixel beyond the radius to take in the soft edge, which follows the same
  // rule as a line's.
  void Disc(float cx, float cy, float radius, Rgb c) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
      for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x)
        Blend(x, y, c,
              radius + 0.5f - std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy));
  }

  // Text with its top-left corner at (x, y), or its right edge at x when
  // `alignRight`, or centred on x when `centre`.
  enum class Align { Left, Centre, Right };
  void Text(const std::string& text, float x, float y, float size, Rgb c, Align align = Align::Left) {
    const std::shared_ptr<engine::Font> font = engine::Font::Default();
    if (!font || !font->Atlas()) return;  // the plot stays readable by its markers and colours
    // The width is needed before drawing, because right and centred text move the start point left
    // by all or half of it.
    const float width = font->Measure(text, size).x;
    if (align == Align::Right) x -= width;
    if (align == Align::Centre) x -= width * 0.5f;
    const engine::Picture& atlas = *font->Atlas();
    for (const engine::GlyphQuad& q : font->Layout(font->Lines(text, size), size)) {
      // Glyph boxes have y pointing up while picture rows run down, so the box's highest y becomes
      // its top row.
      const float left = x + q.min.x, right = x + q.max.x, top = y - q.max.y, bottom = y - q.min.y;
      for (int py = static_cast<int>(std::floor(top)); py < static_cast<int>(std::ceil(bottom)); ++py)
        for (int px = static_cast<int>(std::floor(left)); px < static_cast<int>(std::ceil(right)); ++px) {
          // Maps the pixel's centre from the glyph's box to its patch of the atlas, then takes the
          // nearest texel without smoothing.
          const float u = q.uvMin.x + (static_cast<float>(px) + 0.5f - left) / (right - left) * (q.uvMax.x - q.uvMin.x);
          const float v = q.uvMin.y + (static_cast<float>(py) + 0.5f - top) / (bottom - top) * (q.uvMax.y - q.uvMin.y);
          // Rounding at the box's edge can step just past the atlas, so the texel is held inside
          // it.
          const int ax = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
          const int ay = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
          // The atlas's fourth byte serves as coverage; the colour comes from the caller.
          Blend(px, py, c, atlas.rgba[static_cast<size_t>((ay * atlas.width + ax) * 4 + 3)] / 255.0f);
        }
    }
  }

  // Moves the pixels out, so it must be the last call on a canvas.
  engine::Picture Take() { return std::move(m_picture); }

 private:
  engine::Picture m_picture;
};

// Level 1 lands on x = 80 and level 50 on 760. Fractions are allowed, and 25.5 falls midway at
// 420.
float LevelX(float level) {
  return kLeft + (level - 1.0f) / static_cast<float>(kLastLevel - 1) * static_cast<float>(kWidth - kLeft - kRight);
}
// Takes a rate of 0 to 1 and flips it, as rows count downwards: 0 is at 530, 0.5 at 295 and 1 at
// 60.
float RateY(double rate) { return static_cast<float>(kHeight - kBottom - rate * (kHeight - kTop - kBottom)); }

}  // namespace

engine::Picture DrawWinRatePlot(const std::vector<PlotSeries>& series, const std::string& title) {
  Canvas canvas;
  const Rgb ink{40, 40, 48}, grid{222, 222, 228};
  for (int percent = 0; percent <= 100; percent += 25) {
    // Dividing by 100.0 keeps the fraction; the label is raised by 9, half its size of 18, to sit
    // level with the line.
    const float y = RateY(percent / 100.0);
    canvas.Line(kLeft, y, kWidth - kRight, y, grid, 1.0f);
    canvas.Text(std::to_string(percent) + "%", kLeft - 10, y - 9, 18, ink, Canvas::Align::Right);
  }
  for (int level : {1, 10, 20, 30, 40, 50}) {
    const float x = LevelX(static_cast<float>(level));
    canvas.Line(x, kHeight - kBottom, x, kHeight - kBottom + 6, ink, 1.5f);
    canvas.Text(std::to_string(level), x, kHeight - kBottom + 10, 18, ink, Canvas::Align::Centre);
  }
  canvas.Line(kLeft, kTop, kLeft, kHeight - kBottom, ink, 1.5f);
  canvas.Line(kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom, ink, 1.5f);
  canvas.Text("level", (kLeft + kWidth - kRight) * 0.5f, kHeight - kBottom + 36, 20, ink, Canvas::Align::Centre);
  canvas.Text(title, kWidth * 0.5f, 18, 24, ink, Canvas::Align::Centre);

  for (size_t s = 0; s < series.size(); ++s) {
    const Rgb colour = FromHex(series[s].colour);
    // Each tier's rate across its levels, joined to the next tier's.
    std::vector<std::pair<float, float>> points;
    for (const auto& [tier, rate] : series[s].winRates) {
      // Half a level on each side makes neighbours meet: tier 1-3 ends at 3.5, where 4-5 begins,
      // so a change of rate shows as a vertical step.
      const float x0 = LevelX(static_cast<float>(tier.first) - 0.5f), x1 = LevelX(static_cast<float>(tier.last) + 0.5f);
      const float y = RateY(rate);
      // Levels 0.5 and 50.5 fall about 7 pixels outside the axes, so the outermost ends are pulled
      // back to them.
      points.emplace_back(std::max(x0, static_cast<float>(kLeft)), y);
      points.emplace_back(std::min(x1, static_cast<float>(kWidth - kRight)), y);
      // Marks the tier's middle level, so that a tier can still be picked out when its neighbours
      // have the same rate.
      canvas.Disc(LevelX((tier.first + tier.last) * 0.5f), y, 4.0f, colour);
    }
    canvas.Polyline(points, colour, 3.0f, series[s].stroke);
    // One entry every 30 pixels from y = 70 down, in series order: the twelfth is at 400.
    const float legendY = kTop + 10.0f + kLegendSpacing * static_cast<float>(s);
    // A sample 44 pixels long in the series' own stroke, enough for a dash pattern to show.
    canvas.Polyline({{kWidth - kRight + 16, legendY}, {kWidth - kRight + 60, legendY}}, colour, 3.0f, series[s].stroke);
    canvas.Disc(kWidth - kRight + 38, legendY, 4.0f, colour);
    canvas.Text(series[s].name, kWidth - kRight + 68, legendY - 9, 17, ink);
  }
  return canvas.Take();
}

bool WriteWinRatePlot(const std::vector<PlotSeries>& series, const std::string& title, const std::string& path) {
  // The result is the PNG writer's own, so a failed write reaches the caller.
  return engine::WritePng(DrawWinRatePlot(series, title), path);
}

}  // namespace playtest
