#include "engine/render/gpu.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/atlas.h"

namespace engine {

struct Texture {
  ~Texture() {
    if (!renderer.expired()) SDL_DestroyTexture(handle);
  }
  std::weak_ptr<SDL_Renderer> renderer;
  SDL_Texture* handle = nullptr;
};

namespace {

Gpu* g_gpu = nullptr;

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

Uint8 Byte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

}  // namespace

Gpu* Gpu::Get() { return g_gpu; }

Gpu::Gpu(SDL_Window* window, Int2 frameSize)
    : m_frameSize(frameSize),
      m_pixelScale(std::min(frameSize.x / kDesignSize.x, frameSize.y / kDesignSize.y)),
      // Sides that are not powers of two, as most pictures of their own have, so that both are drawn the same way.
      m_pageSize(m_pixelScale > 0.6f ? 2040 : 1020) {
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
  SDL_RenderSetLogicalSize(renderer, frameSize.x, frameSize.y);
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

int Gpu::AtlasPageCount() {
  ForgetFreedPages();
  return static_cast<int>(m_pages.size());
}

TextureRegion Gpu::Upload(const Bitmap& bitmap, bool intoAtlas) {
  const auto width = static_cast<float>(bitmap.size.x);
  if (!intoAtlas) {
    TextureRegion region{NewTexture(bitmap.size), Vec2(0), Vec2(1), width, bitmap.IsOpaque()};
    SDL_UpdateTexture(region.texture->handle, nullptr, bitmap.rgba.data(), bitmap.size.x * 4);
    return region;
  }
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
  // The first frame draws everything blended, which an opaque picture does not show, so that it waits for fewer
  // programs.
  const bool isFirstFrame = m_framesDrawn++ == 0;
  SDL_SetRenderDrawColor(renderer, Byte(list.background.r), Byte(list.background.g), Byte(list.background.b), 255);
  SDL_RenderClear(renderer);
  // SDL's fixed-pipeline renderer keeps whether texturing is on across frames, but making a texture turns it off
  // behind its back, so that every picture after it drew white. A first draw without a texture has it turned on
  // again by the first picture, whatever was made since the last frame. It covers no pixel.
  static constexpr SDL_Vertex kNothing[3] = {};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer, nullptr, kNothing, 3, nullptr, 0);
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const DrawList::Batch& batch = list.batches[i];
    const bool isLast = i + 1 == list.batches.size();
    const int vertexEnd = isLast ? static_cast<int>(list.vertices.size()) : list.batches[i + 1].firstVertex;
    const int indexEnd = isLast ? static_cast<int>(list.indices.size()) : list.batches[i + 1].firstIndex;
    const DrawList::Vertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(DrawList::Vertex);
    SDL_Texture* texture = batch.texture ? batch.texture->handle : nullptr;
    const bool blends = batch.blends || isFirstFrame;
    const SDL_BlendMode blending = blends ? kPremultiplied : SDL_BLENDMODE_NONE;
    texture ? SDL_SetTextureBlendMode(texture, blending) : SDL_SetRenderDrawBlendMode(renderer, blending);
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
