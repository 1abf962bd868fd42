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
constexpr std::size_t kGlyphPixelsPerUpload = 512 * 512;
constexpr float kOutline = 0.115f;  // ems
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

// A character drawn at one size, before it is uploaded. Made on any thread.
struct DrawnGlyph {
  Ink fill, outline;
  Vec2 center{0};  // of the fill's ink, in pixels from the pen
};

DrawnGlyph DrawGlyph(TTF_Font* fillFace, TTF_Font* outlineFace, char32_t character) {
  DrawnGlyph drawn{DrawInk(fillFace, character), DrawInk(outlineFace, character)};
  if (drawn.fill.bitmap.rgba.empty() || drawn.outline.bitmap.rgba.empty()) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(fillFace, character, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 middle = Vec2(drawn.fill.corner) + Vec2(drawn.fill.bitmap.size) / 2.0f;
  drawn.center = {middle.x + std::min(left, 0), std::max(top, TTF_FontAscent(fillFace)) - middle.y};
  return drawn;
}

}  // namespace

struct Font::State {
  // A face for the fill and one for the outline, of one size. A pair is used by one thread at a time.
  struct Faces {
    Face fill{nullptr, TTF_CloseFont}, outline{nullptr, TTF_CloseFont};
  };
  struct Size {
    float pixels = 0;
    Faces faces;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  Face Open(float pixels) const {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Face face(TTF_OpenFontRW(stream, 1, static_cast<int>(pixels)), TTF_CloseFont);
    if (!face) throw std::runtime_error("cannot read the font");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
  }

  Faces OpenFaces(float pixels) const {
    Faces faces{Open(pixels), Open(pixels)};
    TTF_SetFontOutline(faces.outline.get(), static_cast<int>(std::lround(pixels * kOutline)));
    return faces;
  }

  static float PixelsFor(float em) { return std::max(8.0f, std::round(em * std::min(Gpu::Get()->PixelScale(), 1.5f))); }

  static Glyph Upload(const DrawnGlyph& drawn, float pixels) {
    if (drawn.fill.bitmap.rgba.empty()) return {};
    const auto picture = [&](const Ink& ink) {
      return Picture{Gpu::Get()->Upload(ink.bitmap, true),
                     Rect::Around(drawn.center / pixels, Vec2(ink.bitmap.size) / pixels)};
    };
    return {picture(drawn.fill), picture(drawn.outline)};
  }

  Glyph Make(Size& size, char32_t character, float em) const {
    if (!size.faces.fill) {
      size.pixels = PixelsFor(em);
      size.faces = OpenFaces(size.pixels);
    }
    Loader::CountLoad("a glyph");
    return Upload(DrawGlyph(size.faces.fill.get(), size.faces.outline.get(), character), size.pixels);
  }

  std::string file = Resources::Bytes("Fonts/Main.ttf").value_or(" ");
  Face measuring = Open(kMeasuringSize);
  std::unordered_map<char32_t, float> advances;
  std::array<Size, kSizes.size()> sizes;
  bool warmedUp = false;
  std::vector<std::shared_ptr<Loader::Job>> warmUps;  // they draw with faces of their own
};

Font& Font::Get() { return AppState<Font>(); }

Font::Font() {
  TTF_Init();
  m_state = std::make_unique<State>();
}

Font::~Font() {
  // Nothing may draw with a face that is closed; what others left pending is theirs.
  std::vector<std::shared_ptr<Loader::Job>>& jobs = m_state->warmUps;
  for (std::size_t i = 0; i < jobs.size(); ++i) Loader::Finish(*jobs[i]);  // each may start the next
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
  if (!Gpu::Get() || std::exchange(m_state->warmedUp, true)) return;
  for (std::size_t index = 0; index < kSizes.size(); ++index) {
    // Faces of its own, so that the main thread can go on drawing glyphs meanwhile.
    const float pixels = State::PixelsFor(kSizes[index]);
    const auto faces = std::make_shared<State::Faces>(m_state->OpenFaces(pixels));
    const auto drawn = std::make_shared<std::vector<DrawnGlyph>>();
    // The faces are closed on the main thread, like every other.
    const auto draw = [drawn, fill = faces->fill.get(), outline = faces->outline.get()] {
      for (char32_t character = ' '; character <= '~'; ++character)
        drawn->push_back(DrawGlyph(fill, outline, character));
    };
    // A lot of glyphs a frame, each first in its frame: a large size fills several atlas pages.
    const auto upload = std::make_shared<std::function<void(char32_t)>>();
    *upload = [=, this, weakUpload = std::weak_ptr(upload)](char32_t from) {
      State::Size& size = m_state->sizes[index];
      if (!size.faces.fill) {
        size.pixels = pixels;
        size.faces = std::move(*faces);
      }
      char32_t to = from;
      for (std::size_t uploaded = 0; to <= '~' && uploaded < kGlyphPixelsPerUpload; ++to) {
        const DrawnGlyph& glyph = drawn->at(to - ' ');
        uploaded += glyph.fill.bitmap.rgba.size() / 4 + glyph.outline.bitmap.rgba.size() / 4;
        const auto [entry, isNew] = size.glyphs.try_emplace(to);
        if (isNew) entry->second = State::Upload(glyph, pixels);
      }
      if (to <= '~') {
        m_state->warmUps.push_back(
            Loader::Start([] {}, [next = weakUpload.lock(), to] { (*next)(to); }, [] { return true; }));
      } else {
        *drawn = {};  // the jobs are kept until the font closes; their ink is on the GPU now
      }
    };
    m_state->warmUps.push_back(Loader::Start(
        draw, [upload] { (*upload)(' '); }, [] { return true; }));
  }
}

}  // namespace engine
