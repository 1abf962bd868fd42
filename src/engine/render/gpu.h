#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct Texture;

// Where a picture lies on the GPU. Small ones share atlas pages, so that they are drawn in one batch.
struct TextureRegion {
  std::shared_ptr<Texture> texture;  // none: plain white
  Vec2 topLeft{0}, extent{0};        // texture coordinates
  float width = 0;                   // pixels
  bool isOpaque = false;
  Rect shown{Vec2(0), Vec2(1)};  // all of it that is not wholly transparent: a fraction of it, y up
  // The same as a convex outline, anticlockwise, when it has one.
  std::array<Vec2, 8> outline{};
  std::size_t outlineCorners = 0;
  // A picture too large to be made in one frame is drawn as these instead: each maps the whole picture as this would,
  // and shows only its own part of it.
  std::vector<TextureRegion> tiles;
};

// A piece of a picture that is too large to be made in one frame. Tiles overlap their neighbours by a pixel, so that
// they filter as the whole picture would.
struct Tile {
  Bitmap bitmap;
  Rect covers;      // a fraction of the whole picture, y up
  Int2 from, size;  // the pixels of the bitmap that it covers
};

// One frame's triangles, back to front.
struct DrawList {
  struct Vertex {
    Vec2 position;  // pixels from the top left
    std::uint8_t color[4];
    Vec2 uv;
  };
  struct Batch {
    const Texture* texture;
    bool blends;
    int firstVertex, firstIndex;
  };
  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // counted from their batch's first vertex
  std::vector<Batch> batches;
  // Upright opaque rectangles, in pixels, drawn where nothing blended was drawn before them: where they cover the
  // frame, no clear is needed.
  std::vector<Rect> opaqueUnder;
  std::vector<Rect> blendedBounds;  // of what was drawn blended so far, merged into one when there are many

  void Clear();
  // What the rectangles above leave of the frame, in whole pixels: where it needs clearing. All of it when they are
  // too many to be worth it.
  std::vector<Rect> Uncovered(Vec2 frameSize) const;
};

// The pixels that drawing the list into a frame of that size writes, its clear's included.
double PixelsWritten(const DrawList& list, Vec2 frameSize);
// Of the textures that the list draws from, each once: the memory that its pictures need at least.
std::size_t TextureBytesDrawn(const DrawList& list);

class Gpu {
 public:
  // None when the app does not draw; pictures are then never decoded.
  static Gpu* Get();

  // Throws when the window cannot be drawn on. A frame is `frameSize` pixels, letterboxed into the window.
  Gpu(SDL_Window* window, Int2 frameSize);
  ~Gpu();

  // Screen pixels per design pixel.
  float PixelScale() const { return m_pixelScale; }
  // Whether a bitmap of that size may go into the atlas.
  bool FitsAtlas(Vec2 size) const;
  // The longest side of a texture that is made in a frame with time to spare, as the largest atlas page is.
  static constexpr int kLargestTile = 1020;
  int PageSide() const { return m_pageSize; }
  // The tiles of a bitmap with a side longer than `largest`; none for one that fits. Usable on any thread.
  static std::vector<Tile> Cut(const Bitmap& bitmap, int largest);
  // Takes premultiplied pixels. A place in the atlas is given back with the region's last copy, to be filled again,
  // and a page goes with its last place.
  // Whether it is opaque may be told when known, which spares the frame a look at every pixel.
  TextureRegion Upload(const Bitmap& bitmap, bool intoAtlas, const Rect& shown = {Vec2(0), Vec2(1)},
                       const std::vector<Vec2>& outline = {}, std::optional<bool> isOpaque = std::nullopt);
  // Each tile of its own, mapped as the whole picture `width` pixels wide is.
  TextureRegion UploadTile(const Tile& tile, float width, bool isOpaque);
  // The whole picture that the tiles make, `width` pixels wide.
  static TextureRegion Joined(std::vector<TextureRegion> tiles, float width, bool isOpaque, const Rect& shown,
                              const std::vector<Vec2>& outline);
  int AtlasPageCount();
  // Whether a bitmap of that size would go into the atlas without a new page.
  bool HasRoomInAtlas(Int2 size);
  // Of all the textures there are, the atlas pages' whole.
  static std::size_t TextureBytes();

  // Clears the frame and draws the list into it.
  void Draw(const DrawList& list);
  void Present(bool verticalSync);
  void WaitUntilDrawn();
  Bitmap ReadFrame();

 private:
  std::shared_ptr<Texture> NewTexture(Int2 size);
  TextureRegion UploadAlone(const Bitmap& bitmap, bool isOpaque);
  TextureRegion UploadIntoAtlas(const Bitmap& bitmap);

  std::shared_ptr<SDL_Renderer> m_renderer;
  Int2 m_frameSize;
  float m_pixelScale;
  int m_pageSize;
  bool m_verticalSync = false;
  bool m_hasFixedPipeline = false;  // SDL's OpenGL renderer, which may draw without shaders
  int m_framesDrawn = 0;
  std::shared_ptr<Texture> m_white;

  struct Page;
  struct Place;
  std::shared_ptr<Place> PlaceOnPage(Int2 size);
  void ForgetFreedPages();
  std::vector<std::weak_ptr<Page>> m_pages;
};

}  // namespace engine
