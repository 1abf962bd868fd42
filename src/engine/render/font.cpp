#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "engine/base/app_state.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::array kSizes{46.0f, 72.0f, 116.0f, 190.0f};  // design pixels; other sizes scale the next one up
constexpr float kOutline = 0.115f;                          // ems
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The ink of one character and where it lies on the surface that it was drawn on, in pixels from the top left.
struct Ink {
  Bitmap bitmap;
  Int2 corner{0};
};

Ink DrawInk(TTF_Font* face, char32_t character) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  const auto alpha = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  Int2 min(surface->w, surface->h), max(-1);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alpha(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), std::max(max.y, y)};
    }
  }
  if (max.x < 0) return {};
  Ink ink{Bitmap(max - min + 3), min - 1};  // a clear pixel all round
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) std::fill_n(ink.bitmap.At(x - ink.corner.x, y - ink.corner.y), 4, alpha(x, y));
  }
  return ink;
}

}  // namespace

struct Font::State {
  struct Size {
    float pixels = 0;
    Face fill{nullptr, TTF_CloseFont}, outline{nullptr, TTF_CloseFont};
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  Face Open(float pixels) const {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Face face(TTF_OpenFontRW(stream, 1, static_cast<int>(pixels)), TTF_CloseFont);
    if (!face) throw std::runtime_error("cannot read the font");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
  }

  Glyph Make(Size& size, char32_t character, float em) const {
    if (!size.fill) {
      size.pixels = std::max(8.0f, std::round(em * std::min(Gpu::Get()->PixelScale(), 1.5f)));
      size.fill = Open(size.pixels);
      size.outline = Open(size.pixels);
      TTF_SetFontOutline(size.outline.get(), static_cast<int>(std::lround(size.pixels * kOutline)));
    }
    Loader::CountLoad("a glyph");
    const Ink fill = DrawInk(size.fill.get(), character), outline = DrawInk(size.outline.get(), character);
    if (fill.bitmap.rgba.empty() || outline.bitmap.rgba.empty()) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(size.fill.get(), character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 middle = Vec2(fill.corner) + Vec2(fill.bitmap.size) / 2.0f;
    const Vec2 center(middle.x + std::min(left, 0), std::max(top, TTF_FontAscent(size.fill.get())) - middle.y);
    const auto picture = [&](const Ink& ink) {
      return Picture{Gpu::Get()->Upload(ink.bitmap, true),
                     Rect::Around(center / size.pixels, Vec2(ink.bitmap.size) / size.pixels)};
    };
    return {picture(fill), picture(outline)};
  }

  std::string file = Resources::Bytes("Fonts/Main.ttf").value_or(" ");
  Face measuring = Open(kMeasuringSize);
  std::unordered_map<char32_t, float> advances;
  std::array<Size, kSizes.size()> sizes;
};

Font& Font::Get() { return AppState<Font>(); }

Font::Font() {
  TTF_Init();
  m_state = std::make_unique<State>();
}

Font::~Font() {
  m_state.reset();
  TTF_Quit();
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = m_state->advances.try_emplace(character, 0.0f);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(m_state->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character, float em) {
  std::size_t index = 0;
  while (index + 1 < kSizes.size() && kSizes[index] < em * 0.95f) ++index;
  State::Size& size = m_state->sizes[index];
  const auto [entry, isNew] = size.glyphs.try_emplace(character);
  if (isNew) entry->second = m_state->Make(size, character, kSizes[index]);
  return entry->second;
}

void Font::WarmUp() {
  if (!Gpu::Get()) return;
  for (const float em : kSizes) {
    for (char32_t character = ' '; character <= '~'; ++character) GetGlyph(character, em);
  }
}

}  // namespace engine
