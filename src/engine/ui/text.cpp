/*
 * Breaks text into lines, shrinks it until it fits its object's rectangle and draws it glyph by
 * glyph. Draw and LocalBounds both take their lines from LaidOut, which keeps the last layout, and
 * their places from LineStart. Layouts are measured in ems; multiplying by the em size, which
 * includes the shrink, turns them into lengths.
 */
#include "engine/ui/text.h"

#include "engine/render/font.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// A lead byte gives its payload bits and each continuation byte appends six more: C3 A9 becomes 3,
// then 3 * 64 + 0x29 = 0xE9. The bound 0x4400 keeps the result within 0x10FFFF, the last code
// point.
std::u32string DecodeUtf8(const std::string& text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) == 0x80 && !characters.empty() && characters.back() < 0x4400) {
      characters.back() = characters.back() << 6 | (byte & 0x3F);
    } else {
      characters += byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07);
    }
  }
  return characters;
}

float WidthOf(std::u32string_view characters) {
  float width = 0;
  for (const char32_t character : characters) width += Font::Get().Advance(character);
  return width;
}

}  // namespace

// A width of 0 breaks only where the text does.
std::vector<Text::Line> Text::BreakLines(const std::string& text, float width) {
  // Even an empty text has one line, which LaidOut and LocalBounds rely on.
  std::vector<Line> lines(1);
  for (const char32_t character : DecodeUtf8(text)) {
    if (character == '\n') {
      lines.emplace_back();
      continue;
    }
    Line& line = lines.back();
    line.characters += character;
    line.width += Font::Get().Advance(character);
    // Breaks at the last space once the line is too wide. With characters 1 wide and a width of 8,
    // "one two six" breaks at its "s" into "one two" and "s". A single long word has no space and
    // stays too wide, which leaves it to LaidOut to shrink.
    const std::size_t space = width > 0 && line.width > width ? line.characters.rfind(' ') : std::u32string::npos;
    if (space == std::u32string::npos) continue;
    const std::u32string rest = line.characters.substr(space + 1);
    line.characters.resize(space);
    line.width = WidthOf(line.characters);
    lines.push_back({rest, WidthOf(rest)});
  }
  return lines;
}

const Text::Layout& Text::LaidOut(float unit) const {
  // The room in ems covers the object's size, the font size and the unit at once, so a change of
  // any of them lays the text out again.
  const Vec2 room = GetObject().LocalRect().Size() / (style.size * unit);
  if (room == m_layout.room && text == m_layout.text) return m_layout;
  m_layout = {.text = text, .room = room};
  for (;; m_layout.shrink *= 0.95f) {
    // Enlarging the room has the same effect as shrinking the text. Lines are broken anew at each
    // step, since smaller text may need fewer of them.
    const Vec2 space = room / m_layout.shrink;
    m_layout.lines = BreakLines(text, style.wrap ? space.x : 0);
    const float width = std::ranges::max(m_layout.lines, {}, &Line::width).width;
    const float height = static_cast<float>(m_layout.lines.size() - 1) * Font::kLineHeight + 1;
    // A side without any room counts as unlimited. Below a shrink of 0.2 the layout is taken even
    // if it doesn't fit.
    const bool fits = (space.x <= 0 || width <= space.x) && (space.y <= 0 || height <= space.y);
    if (fits || m_layout.shrink < 0.2f) return m_layout;
  }
}

Vec2 Text::LineStart(const Layout& layout, std::size_t line, float em) const {
  const float share = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5f : 1;
  // Three lines give 1, 0 and -1, which centres the block on the middle. Half the capital height
  // is then taken off, so that capitals and not their baseline sit there.
  const float linesAboveMiddle = static_cast<float>(layout.lines.size() - 1) / 2 - static_cast<float>(line);
  return GetObject().LocalRect().At({share, 0.5f}) +
         Vec2(-layout.lines[line].width * share, linesAboveMiddle * Font::kLineHeight - Font::kCapHeight / 2) * em;
}

void Text::Draw(Painter& painter) const {
  const Layout& layout = LaidOut(painter.unit);
  const float em = style.size * layout.shrink * painter.unit;
  const float designEm = em * painter.ScreenScale() / Gpu::Get()->PixelScale();
  const auto paint = [&](Font::Picture Font::Glyph::*part, Color tint, float drop) {
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      Vec2 pen = LineStart(layout, i, em) - Vec2(0, drop * em);
      for (const char32_t character : layout.lines[i].characters) {
        const Font::Picture& picture = Font::Get().GetGlyph(character, designEm).*part;
        // A glyph without a picture still moves the pen.
        if (picture.region.texture) {
          painter.Draw(picture.region, {pen + picture.place.min * em, pen + picture.place.max * em}, {{0, 0}, {1, 1}},
                       tint);
        }
        pen.x += Font::Get().Advance(character) * em;
      }
    }
  };
  // The outlines of the whole text come first, so that none covers the fill of a neighbouring
  // letter.
  if (style.outline.a > 0) paint(&Font::Glyph::outline, style.outline, 0.025f);
  paint(&Font::Glyph::fill, style.color, 0);
}

Rect Text::LocalBounds() const {
  const Layout& layout = LaidOut(PixelUnit());
  const float em = style.size * layout.shrink * PixelUnit();
  Rect bounds{LineStart(layout, 0, em), LineStart(layout, 0, em)};
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Vec2 start = LineStart(layout, i, em);
    // Reaches from the line's start up to the capital height, so what hangs below the start is not
    // counted.
    bounds = bounds.Including(start).Including(start + Vec2(layout.lines[i].width, Font::kCapHeight) * em);
  }
  return bounds;
}

}  // namespace engine
