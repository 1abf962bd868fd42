#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A sprite that fills its object's rectangle, sliced if it has a border. Without a sprite it is a plain colour.
class Image : public Renderer {
 public:
  enum class Fill {
    Horizontal,  // cut off on the right
    Radial,      // clockwise from the top
    Bar,         // squeezed from the right, so that a sliced sprite keeps both ends
  };

  explicit Image(SpriteRef sprite = nullptr, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

  void SetNativeSize() const;
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override { return GetObject().LocalRect(); }
  SpriteRef Picture() const override { return sprite; }

  SpriteRef sprite;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  float borderScale = 1;
  bool keepAspect = false;  // as large as fits, centred
  bool glow = false;        // adds light

 private:
  void CopyTo(Object& copy) const override { copy.Add<Image>(*this); }
};

}  // namespace engine
