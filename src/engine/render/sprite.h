#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace engine {

struct Bitmap;
struct TextureRegion;
class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

// A picture with a size in design pixels.
class Sprite {
 public:
  struct Shape {
    Vec2 size{0};
    Vec2 pivot{0.5f};                 // fraction of the size, from the bottom left
    Vec2 borderMin{0}, borderMax{0};  // left and bottom, right and top: these margins keep their size when sliced
    float density = 1;                // pixels of the file per design pixel
    int levels = 1;                   // kept after loading, each half the size of the one before
    int halvings = 0;                 // also baked at a half and a quarter of the size: "<file>.half", ".quarter"
  };

  // Decoded in the background and reduced to what the screen can show; not before it is first used, unless `now`.
  static SpriteRef FromFile(std::string name, const std::string& file, const Shape& shape, bool now = true);
  static SpriteRef FromBitmap(std::string name, const Bitmap& bitmap, Vec2 pivot, float pixelsPerUnit);

  Rect PixelRect() const { return {-shape.size * shape.pivot, shape.size * (1.0f - shape.pivot)}; }
  Vec2 WorldSize() const { return shape.size / kPixelsPerUnit; }
  bool IsSliced() const { return shape.borderMin + shape.borderMax != Vec2(0); }
  // The colour inside the borders, when it is only one. Known once Region has been called.
  const std::optional<Color>& FlatMiddle() const;
  // The version best suited to being drawn `screenWidth` pixels wide. Waits for the decoder if it has to, and for
  // the file again when its pictures were forgotten.
  const TextureRegion* Region(float screenWidth) const;

  // A picture's textures go when it has been neither drawn nor asked for since the last sweep and is not needed;
  // a picture decoded from a file only, which is decoded again when it is used. Says whether they went.
  bool Sweep(bool isNeeded) const;
  // Counts as a use, and decodes the file again in the background when the pictures were forgotten.
  void Use() const;
  // The same without counting as a load, for a picture made ahead of its drawing, which no frame waits for.
  void Prepare() const;
  // Whether Region would return at once: its pictures are all made, or it has none to make.
  bool IsReady() const;

  std::string name;
  Shape shape;

 private:
  void Load() const;

  struct Levels;
  std::shared_ptr<Levels> m_levels;
};

}  // namespace engine
