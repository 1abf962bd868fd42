#include "engine/render/gpu.h"

#include <bit>

#include <SDL.h>

#include <array>
#include <stdexcept>

#include "engine/render/atlas.h"

namespace engine {

namespace {

Gpu* g_gpu = nullptr;
std::size_t g_textureBytes = 0;

}  // namespace

struct Texture {
  ~Texture() {
    g_textureBytes -= bytes;
    if (!renderer.expired()) SDL_DestroyTexture(handle);
  }
  std::weak_ptr<SDL_Renderer> renderer;
  SDL_Texture* handle = nullptr;
  std::size_t bytes = 0;
};

namespace {

// Repeats the edge pixels once all round, so that filtering never reaches a neighbour in the atlas.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < padded.size.y; ++y) {
    const int sourceY = std::clamp(y - 1, 0, bitmap.size.y - 1);
    std::copy_n(bitmap.At(0, sourceY), 4, padded.At(0, y));
    std::copy_n(bitmap.At(0, sourceY), bitmap.size.x * 4, padded.At(1, y));
    std::copy_n(bitmap.At(bitmap.size.x - 1, sourceY), 4, padded.At(padded.size.x - 1, y));
  }
  return padded;
}

// In step with the size of the pictures, down to half of the largest, so that a page holds as many at every size and
// one that is barely used costs a smaller screen less. Small enough that making one, which the driver fills with
// zeros, fits in a frame; not a power of two, as most pictures of their own are not, so that both are drawn the same
// way.
int PageSideAt(float pixelScale) {
  int side = 2 * static_cast<int>(std::lround(Gpu::kLargestTile / 2 * std::clamp(pixelScale, 0.5f, 1.0f)));
  return std::has_single_bit(static_cast<unsigned>(side)) ? side + 2 : side;
}

// None when it has more corners than a region holds.
void SetOutline(TextureRegion& region, const std::vector<Vec2>& outline) {
  if (outline.size() > region.outline.size()) return;
  std::ranges::copy(outline, region.outline.begin());
  region.outlineCorners = outline.size();
}

Uint8 Byte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  opaqueUnder.clear();
  blendedBounds.clear();
}

// The cells between the edges of the pixels whose centres the rectangles hold, merged along each row.
std::vector<Rect> DrawList::Uncovered(Vec2 frameSize) const {
  if (opaqueUnder.empty() || opaqueUnder.size() > 16) return {{Vec2(0), frameSize}};
  // A pixel on an edge is left out, so that only what is surely drawn counts.
  const auto edge = [](float at, float most, float side) {
    return std::clamp(std::ceil(at - 0.5f + side * 1e-3f), 0.0f, most);
  };
  std::vector<Rect> covered;
  std::vector<float> xs{0, frameSize.x}, ys{0, frameSize.y};
  for (const Rect& rect : opaqueUnder) {
    const Rect& pixels =
        covered.emplace_back(Rect{{edge(rect.min.x, frameSize.x, 1), edge(rect.min.y, frameSize.y, 1)},
                                  {edge(rect.max.x, frameSize.x, -1), edge(rect.max.y, frameSize.y, -1)}});
    xs.insert(xs.end(), {pixels.min.x, pixels.max.x});
    ys.insert(ys.end(), {pixels.min.y, pixels.max.y});
  }
  for (auto* edges : {&xs, &ys}) {
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  std::vector<Rect> uncovered;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const Vec2 middle((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
      if (std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Contains(middle); })) continue;
      const Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
      const bool continues = !uncovered.empty() && uncovered.back().max.x == cell.min.x &&
                             uncovered.back().min.y == cell.min.y && uncovered.back().max.y == cell.max.y;
      continues ? void(uncovered.back().max.x = cell.max.x) : uncovered.push_back(cell);
    }
  }
  return uncovered;
}

// A triangle's area inside the frame: the triangle cut by each edge of the frame in turn.
double PixelsWritten(const DrawList& list, Vec2 frameSize) {
  double pixels = 0;
  for (const Rect& cleared : list.Uncovered(frameSize)) pixels += cleared.Size().x * cleared.Size().y;
  const std::array<std::pair<Vec2, Vec2>, 4> edges{
      {{{0, 0}, {1, 0}}, {frameSize, {-1, 0}}, {{0, 0}, {0, 1}}, {frameSize, {0, -1}}}};
  for (std::size_t b = 0; b < list.batches.size(); ++b) {
    const DrawList::Batch& batch = list.batches[b];
    const std::size_t end =
        b + 1 < list.batches.size() ? static_cast<std::size_t>(list.batches[b + 1].firstIndex) : list.indices.size();
    for (std::size_t i = static_cast<std::size_t>(batch.firstIndex); i + 3 <= end; i += 3) {
      std::vector<Vec2> polygon;
      for (std::size_t k = 0; k < 3; ++k)
        polygon.push_back(list.vertices[static_cast<std::size_t>(batch.firstVertex + list.indices[i + k])].position);
      for (const auto& [point, normal] : edges) {
        std::vector<Vec2> kept;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
          const Vec2 a = polygon[k], c = polygon[(k + 1) % polygon.size()];
          const Vec2 offsetA = a - point, offsetC = c - point;
          const float sideA = offsetA.x * normal.x + offsetA.y * normal.y;
          const float sideC = offsetC.x * normal.x + offsetC.y * normal.y;
          if (sideA >= 0) kept.push_back(a);
          if ((sideA >= 0) != (sideC >= 0)) kept.push_back(Lerp(a, c, sideA / (sideA - sideC)));
        }
        polygon = std::move(kept);
      }
      double area = 0;
      for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Vec2 a = polygon[k], c = polygon[(k + 1) % polygon.size()];
        area += static_cast<double>(a.x) * c.y - static_cast<double>(c.x) * a.y;
      }
      pixels += std::abs(area) / 2;
    }
  }
  return pixels;
}

std::size_t TextureBytesDrawn(const DrawList& list) {
  std::vector<const Texture*> textures;
  for (const DrawList::Batch& batch : list.batches) textures.push_back(batch.texture);
  std::ranges::sort(textures);
  const auto [end, last] = std::ranges::unique(textures);
  textures.erase(end, last);
  std::size_t bytes = 0;
  for (const Texture* texture : textures) bytes += texture ? texture->bytes : 0;
  return bytes;
}

Gpu* Gpu::Get() { return g_gpu; }

Gpu::Gpu(SDL_Window* window, Int2 frameSize)
    : m_frameSize(frameSize),
      m_pixelScale(std::min(frameSize.x / kDesignSize.x, frameSize.y / kDesignSize.y)),
      m_pageSize(PageSideAt(m_pixelScale)) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // OpenGL ES 2 builds each of its programs when it is first drawn with; SDL's OpenGL renderer builds all of them at
  // start. SDL_RENDER_DRIVER still chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    SDL_GL_ResetAttributes();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  m_renderer.reset(renderer, SDL_DestroyRenderer);
  SDL_RendererInfo info{};
  m_hasFixedPipeline = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
  SDL_RenderSetLogicalSize(renderer, frameSize.x, frameSize.y);
  // Not a power of two on a side, as the atlas pages are not, so that the driver draws it as it draws them.
  Bitmap white(Int2(3));
  std::ranges::fill(white.rgba, std::uint8_t{255});
  m_white = UploadAlone(white, true).texture;
  g_gpu = this;
}

Gpu::~Gpu() { g_gpu = nullptr; }

bool Gpu::FitsAtlas(Vec2 size) const {
  const auto page = static_cast<float>(m_pageSize);
  return std::max(size.x, size.y) < page * 0.6f && size.x * size.y < page * page / 40;
}

std::shared_ptr<Texture> Gpu::NewTexture(Int2 size) {
  auto texture = std::make_shared<Texture>();
  texture->renderer = m_renderer;
  texture->bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  g_textureBytes += texture->bytes;
  texture->handle =
      SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  return texture;
}

struct Gpu::Page {
  std::shared_ptr<Texture> texture;
  AtlasPage places;
};

// Held by every copy of a region, through its texture.
struct Gpu::Place {
  Place(std::shared_ptr<Page> page, Int2 topLeft, Int2 size) : page(std::move(page)), topLeft(topLeft), size(size) {}
  ~Place() { page->places.Free(topLeft, size); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  std::shared_ptr<Page> page;
  Int2 topLeft, size;
};

void Gpu::ForgetFreedPages() {
  std::erase_if(m_pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
}

std::shared_ptr<Gpu::Place> Gpu::PlaceOnPage(Int2 size) {
  ForgetFreedPages();
  for (const std::weak_ptr<Page>& weak : m_pages) {
    const std::shared_ptr<Page> page = weak.lock();
    if (const std::optional<Int2> topLeft = page->places.Place(size))
      return std::make_shared<Place>(page, *topLeft, size);
  }
  const auto page = std::make_shared<Page>(Page{NewTexture(Int2(m_pageSize)), AtlasPage(m_pageSize)});
  m_pages.push_back(page);
  return std::make_shared<Place>(page, page->places.Place(size).value(), size);
}

std::size_t Gpu::TextureBytes() { return g_textureBytes; }

bool Gpu::HasRoomInAtlas(Int2 size) {
  ForgetFreedPages();
  return std::ranges::any_of(m_pages, [&](const std::weak_ptr<Page>& page) {
    return page.lock()->places.HasRoom(size + 2);  // with the padding
  });
}

int Gpu::AtlasPageCount() {
  ForgetFreedPages();
  return static_cast<int>(m_pages.size());
}

TextureRegion Gpu::Upload(const Bitmap& bitmap, bool intoAtlas, const Rect& shown, const std::vector<Vec2>& outline,
                          std::optional<bool> isOpaque) {
  const bool opaque = !intoAtlas && (isOpaque ? *isOpaque : bitmap.IsOpaque());
  if (std::vector<Tile> cut = intoAtlas ? std::vector<Tile>() : Cut(bitmap, kLargestTile); !cut.empty()) {
    std::vector<TextureRegion> tiles;
    for (const Tile& tile : cut) tiles.push_back(UploadTile(tile, static_cast<float>(bitmap.size.x), opaque));
    return Joined(std::move(tiles), static_cast<float>(bitmap.size.x), opaque, shown, outline);
  }
  TextureRegion region = intoAtlas ? UploadIntoAtlas(bitmap) : UploadAlone(bitmap, opaque);
  region.shown = shown;
  SetOutline(region, outline);
  return region;
}

std::vector<Tile> Gpu::Cut(const Bitmap& bitmap, int largest) {
  const Int2 size = bitmap.size;
  if (size.x <= largest && size.y <= largest) return {};
  // The edges between the tiles, in pixels, as even as they can be.
  const auto edges = [largest](int side) {
    const int count = (side + largest - 1) / largest;
    std::vector<int> at;
    for (int i = 0; i <= count; ++i) at.push_back(static_cast<int>(static_cast<std::int64_t>(side) * i / count));
    return at;
  };
  const std::vector<int> xs = edges(size.x), ys = edges(size.y);
  std::vector<Tile> tiles;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const Int2 from(xs[i] > 0 ? 1 : 0, ys[j] > 0 ? 1 : 0), covered(xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      const Int2 start = Int2(xs[i], ys[j]) - from;
      const Int2 end = Int2(xs[i + 1] + (xs[i + 1] < size.x ? 1 : 0), ys[j + 1] + (ys[j + 1] < size.y ? 1 : 0));
      Tile& tile = tiles.emplace_back(Tile{Bitmap(end - start), {}, from, covered});
      for (int y = start.y; y < end.y; ++y)
        std::copy_n(bitmap.At(start.x, y), tile.bitmap.size.x * 4, tile.bitmap.At(0, y - start.y));
      const Vec2 whole(size);
      tile.covers = {{xs[i] / whole.x, 1 - ys[j + 1] / whole.y}, {xs[i + 1] / whole.x, 1 - ys[j] / whole.y}};
    }
  }
  return tiles;
}

TextureRegion Gpu::UploadTile(const Tile& tile, float width, bool isOpaque) {
  TextureRegion region = UploadAlone(tile.bitmap, isOpaque);
  // The texture's corners of the part that the tile covers, and then where the whole picture's would be.
  const Vec2 pixels(tile.bitmap.size);
  const Vec2 topLeft = region.topLeft + region.extent * Vec2(tile.from) / pixels;
  const Vec2 extent = region.extent * Vec2(tile.size) / pixels;
  region.extent = extent / tile.covers.Size();
  region.topLeft = topLeft - region.extent * Vec2(tile.covers.min.x, 1 - tile.covers.max.y);
  region.width = width;
  region.shown = tile.covers;
  return region;
}

TextureRegion Gpu::Joined(std::vector<TextureRegion> tiles, float width, bool isOpaque, const Rect& shown,
                          const std::vector<Vec2>& outline) {
  TextureRegion whole{.width = width, .isOpaque = isOpaque, .shown = shown};
  SetOutline(whole, outline);
  for (TextureRegion& tile : tiles) {
    tile.shown = tile.shown.Intersection(shown);
    tile.outline = whole.outline;
    tile.outlineCorners = whole.outlineCorners;
  }
  whole.tiles = std::move(tiles);
  return whole;
}

TextureRegion Gpu::UploadAlone(const Bitmap& bitmap, bool isOpaque) {
  const auto width = static_cast<float>(bitmap.size.x);
  // A side that is a power of two has the driver build another program, in the frame that first draws it; a border of
  // the edge's pixels makes it one that is not.
  const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
  if (isPowerOfTwo(bitmap.size.x) || isPowerOfTwo(bitmap.size.y)) {
    const Bitmap padded = Padded(bitmap);
    const Vec2 size(padded.size);
    TextureRegion region{NewTexture(padded.size), Vec2(1) / size, Vec2(bitmap.size) / size, width, isOpaque};
    SDL_UpdateTexture(region.texture->handle, nullptr, padded.rgba.data(), padded.size.x * 4);
    return region;
  }
  TextureRegion region{NewTexture(bitmap.size), Vec2(0), Vec2(1), width, isOpaque};
  SDL_UpdateTexture(region.texture->handle, nullptr, bitmap.rgba.data(), bitmap.size.x * 4);
  return region;
}

TextureRegion Gpu::UploadIntoAtlas(const Bitmap& bitmap) {
  const auto width = static_cast<float>(bitmap.size.x);
  const Bitmap padded = Padded(bitmap);
  const std::shared_ptr<Place> place = PlaceOnPage(padded.size);
  Texture* texture = place->page->texture.get();
  const SDL_Rect rect{place->topLeft.x, place->topLeft.y, padded.size.x, padded.size.y};
  SDL_UpdateTexture(texture->handle, &rect, padded.rgba.data(), padded.size.x * 4);
  const auto page = static_cast<float>(m_pageSize);
  return {std::shared_ptr<Texture>(place, texture), Vec2(rect.x + 1, rect.y + 1) / page, Vec2(bitmap.size) / page,
          width, false};
}

void Gpu::Draw(const DrawList& list) {
  SDL_Renderer* renderer = m_renderer.get();
  SDL_Texture* white = m_white->handle;
  // Everything is drawn with a texture, the colours with a white one, so that the driver builds a single program. It
  // builds one for each way of blending as well: the first frame asks for both, drawing nothing with them.
  if (m_framesDrawn++ == 0) {
    static constexpr SDL_Vertex kNothing[3] = {};
    for (const SDL_BlendMode blending : {SDL_BLENDMODE_NONE, kPremultiplied}) {
      SDL_SetTextureBlendMode(white, blending);
      SDL_RenderGeometry(renderer, white, kNothing, 3, nullptr, 0);
    }
  }
  // Only what the opaque pictures leave is cleared, and all of it when the window shows around the frame.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_SetRenderDrawColor(renderer, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
  const std::vector<Rect> uncovered = list.Uncovered(Vec2(m_frameSize));
  if (Int2(width, height) != m_frameSize || (uncovered.size() == 1 && uncovered[0].Size() == Vec2(m_frameSize))) {
    SDL_RenderClear(renderer);
  } else if (!uncovered.empty()) {
    const SDL_Color color{Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255};
    std::vector<SDL_Vertex> corners;
    std::vector<int> indices;
    for (const Rect& cell : uncovered) {
      const int first = static_cast<int>(corners.size());
      for (const Vec2 corner : {cell.min, Vec2(cell.max.x, cell.min.y), cell.max, Vec2(cell.min.x, cell.max.y)})
        corners.push_back({{corner.x, corner.y}, color, {0.5f, 0.5f}});
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, white, corners.data(), static_cast<int>(corners.size()), indices.data(),
                       static_cast<int>(indices.size()));
    // Drawn on its own: merged by SDL with the draws that follow, the first rows of the cells were left as they were.
    SDL_RenderFlush(renderer);
  }
  // SDL's fixed-pipeline renderer keeps whether texturing is on across frames, but making a texture turns it off
  // behind its back, so that every picture after it drew white. A first draw without a texture has it turned on
  // again by the first picture, whatever was made since the last frame. It covers no pixel, and is blended in a way
  // of its own, so that SDL merges it with no draw beside it.
  if (m_hasFixedPipeline) {
    static constexpr SDL_Vertex kNothing[3] = {};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(renderer, nullptr, kNothing, 3, nullptr, 0);
  }
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const DrawList::Batch& batch = list.batches[i];
    const bool isLast = i + 1 == list.batches.size();
    const int vertexEnd = isLast ? static_cast<int>(list.vertices.size()) : list.batches[i + 1].firstVertex;
    const int indexEnd = isLast ? static_cast<int>(list.indices.size()) : list.batches[i + 1].firstIndex;
    const DrawList::Vertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(DrawList::Vertex);
    SDL_Texture* texture = batch.texture ? batch.texture->handle : white;
    SDL_SetTextureBlendMode(texture, batch.blends ? kPremultiplied : SDL_BLENDMODE_NONE);
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color), kStride, &first.uv.x, kStride,
                          vertexEnd - batch.firstVertex, &list.indices[batch.firstIndex], indexEnd - batch.firstIndex,
                          sizeof(int));
  }
}

void Gpu::Present(bool verticalSync) {
  if (verticalSync != m_verticalSync) SDL_RenderSetVSync(m_renderer.get(), m_verticalSync = verticalSync);
  SDL_RenderPresent(m_renderer.get());
}

void Gpu::WaitUntilDrawn() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Gpu::ReadFrame() {
  Bitmap frame(m_frameSize);
  const SDL_Rect whole{0, 0, m_frameSize.x, m_frameSize.y};
  SDL_RenderReadPixels(m_renderer.get(), &whole, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), m_frameSize.x * 4);
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  return frame;
}

}  // namespace engine
