#pragma once

#include <array>
#include <optional>

#include "engine/render/gpu.h"
#include "engine/render/sprite.h"

namespace engine {

// Turns one renderer's rectangles into triangles. Masks and fills are cut here, so they never break a batch.
class Painter {
 public:
  // Keeps the side that `normal` points to.
  struct Cut {
    Vec2 point, normal;
  };

  Painter(DrawList& list, const Rect& view, Vec2 screenSize) : m_list(list), m_view(view), m_screenSize(screenSize) {}

  void Draw(const Sprite& sprite, const Rect& local, Color color = kWhite);
  // Keeps the sprite's borders at their size.
  void DrawSliced(const Sprite& sprite, const Rect& local);
  void DrawPlain(const Rect& local);
  // `part` is a fraction of the region, y up.
  void Draw(const TextureRegion& region, const Rect& local, const Rect& part, Color color);
  // Screen pixels per local unit.
  float ScreenScale() const;

  Affine toWorld;
  float unit = 1;  // local units per design pixel
  Color tint;
  bool glow = false;
  std::optional<Rect> inside, outside;     // in the world
  std::array<std::optional<Cut>, 2> cuts;  // local

 private:
  struct Polygon;
  bool FillsView(const Rect& bounds) const;
  void Emit(const Polygon& polygon, const TextureRegion& region, Color color);
  void NoteCover(bool blends, std::size_t corners);

  DrawList& m_list;
  Rect m_view;
  Vec2 m_screenSize;
};

// Everything that is active, as the camera sees it. Needs a GPU.
void PaintScene(DrawList& list);

}  // namespace engine
