#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

// A component that is drawn. Its art is measured in design pixels, inside a canvas and outside one.
class Renderer : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;
  virtual Rect LocalBounds() const { return {}; }
  // The picture it draws, if it draws one.
  virtual SpriteRef Picture() const { return nullptr; }
  const Renderer* AsRenderer() const final { return this; }

  Color color;
  int sortingOrder = 0;  // outside a canvas; higher is in front
  // A mask: nothing is drawn inside this object's rectangle while it is active.
  Handle<Object> hiddenBy;

 protected:
  // Local units per design pixel: 1 in a canvas, 0.01 in the world.
  float PixelUnit() const;
};

// A sprite in the world, placed by its pivot.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(SpriteRef sprite = nullptr, int order = 0) : sprite(std::move(sprite)) {
    sortingOrder = order;
  }
  SpriteRef Picture() const override { return sprite; }

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  SpriteRef sprite;
  // Local units. Without one the sprite has its own size; with one it is sliced, or stretched if it has no border.
  std::optional<Vec2> size;
  bool glow = false;  // adds light

 private:
  void CopyTo(Object& copy) const override { copy.Add<SpriteRenderer>(*this); }
};

// A mask: everything on and below its object shows, and can be touched, only inside the object's rectangle.
class Mask : public Component {
 public:
  void Affect(Layer& layer) const override;
};

}  // namespace engine
