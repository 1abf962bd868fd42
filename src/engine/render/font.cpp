#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <array>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/app_state.h"
#include "engine/host/platform.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::array kSizes{46.0f, 72.0f, 116.0f, 190.0f};  // design pixels; other sizes scale the next one up
// From this size up, most characters are drawn only when first asked for, in the background, and the next size down
// stands in meanwhile: the large sizes' ink is most of the glyphs' memory and few characters are drawn that large.
constexpr std::size_t kFirstDrawnOnDemand = 2;
constexpr std::u32string_view kAlwaysReady = U" 0123456789+-x%:.,!?/";  // scores, counts and times, at every size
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
    // For the characters drawn on demand: one thread at a time draws with these.
    std::mutex drawing;
    Faces background;
    float backgroundPixels = 0;
    std::unordered_set<char32_t> pending;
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
  if (const auto found = size.glyphs.find(character); found != size.glyphs.end()) return found->second;
  if (const Glyph* standIn = index >= kFirstDrawnOnDemand ? ReadyBelow(index, character) : nullptr) {
    const std::shared_ptr<Loader::Job> job = DrawInBackground(index, character);
    // Without real time nothing finishes in the background, so it is drawn now, as a scene's pictures are.
    if (job && !Platform::Get().isRealTime) Loader::Finish(*job);
    const auto found = size.glyphs.find(character);
    return found != size.glyphs.end() ? found->second : *standIn;
  }
  return size.glyphs[character] = m_state->Make(size, character, kSizes[index]);
}

const Font::Glyph* Font::ReadyBelow(std::size_t index, char32_t character) const {
  while (index-- > 0) {
    const auto& glyphs = m_state->sizes[index].glyphs;
    if (const auto found = glyphs.find(character); found != glyphs.end()) return &found->second;
  }
  return nullptr;
}

std::shared_ptr<Loader::Job> Font::DrawInBackground(std::size_t index, char32_t character) {
  State::Size& size = m_state->sizes[index];
  if (!size.pending.insert(character).second) return nullptr;
  if (!size.background.fill) {  // faces are opened on the main thread
    size.backgroundPixels = State::PixelsFor(kSizes[index]);
    size.background = m_state->OpenFaces(size.backgroundPixels);
  }
  const float pixels = size.backgroundPixels;
  const auto drawn = std::make_shared<DrawnGlyph>();
  const auto draw = [&size, drawn, character] {
    const std::scoped_lock lock(size.drawing);
    *drawn = DrawGlyph(size.background.fill.get(), size.background.outline.get(), character);
  };
  const auto upload = [this, &size, pixels, drawn, character] {
    size.pending.erase(character);
    if (!size.glyphs.contains(character)) size.glyphs[character] = State::Upload(*drawn, pixels);
    *drawn = {};  // its ink is on the GPU now; the job is kept until the font closes
  };
  return m_state->warmUps.emplace_back(Loader::Start(draw, upload));
}

void Font::WarmUp() {
  if (!Gpu::Get() || std::exchange(m_state->warmedUp, true)) return;
  for (std::size_t index = 0; index < kSizes.size(); ++index) {
    // Faces of its own, so that the main thread can go on drawing glyphs meanwhile.
    const float pixels = State::PixelsFor(kSizes[index]);
    const auto faces = std::make_shared<State::Faces>(m_state->OpenFaces(pixels));
    const auto drawn = std::make_shared<std::vector<DrawnGlyph>>();
    // The faces are closed on the main thread, like every other.
    std::u32string characters(kAlwaysReady);
    if (index < kFirstDrawnOnDemand) {
      characters.clear();
      for (char32_t character = ' '; character <= '~'; ++character) characters.push_back(character);
    }
    const auto draw = [drawn, characters, fill = faces->fill.get(), outline = faces->outline.get()] {
      for (const char32_t character : characters) drawn->push_back(DrawGlyph(fill, outline, character));
    };
    // A lot of glyphs a frame, each first in its frame: a large size fills several atlas pages.
    const auto upload = std::make_shared<std::function<void(std::size_t)>>();
    *upload = [=, this, weakUpload = std::weak_ptr(upload)](std::size_t from) {
      State::Size& size = m_state->sizes[index];
      if (!size.faces.fill) {
        size.pixels = pixels;
        size.faces = std::move(*faces);
      }
      std::size_t to = from;
      for (std::size_t uploaded = 0; to < characters.size() && uploaded < kGlyphPixelsPerUpload; ++to) {
        const DrawnGlyph& glyph = drawn->at(to);
        uploaded += glyph.fill.bitmap.rgba.size() / 4 + glyph.outline.bitmap.rgba.size() / 4;
        const auto [entry, isNew] = size.glyphs.try_emplace(characters[to]);
        if (isNew) entry->second = State::Upload(glyph, pixels);
      }
      if (to < characters.size()) {
        m_state->warmUps.push_back(
            Loader::Start([] {}, [next = weakUpload.lock(), to] { (*next)(to); }, [] { return true; }));
      } else {
        *drawn = {};  // the jobs are kept until the font closes; their ink is on the GPU now
      }
    };
    m_state->warmUps.push_back(Loader::Start(
        draw, [upload] { (*upload)(0); }, [] { return true; }));
  }
}

}  // namespace engine
