/*
 * Draws a sprite or a plain colour into the object's rectangle, as much of it as fillAmount says.
 * Draw settles the rectangle first, then cuts or narrows it by the kind of fill.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {

void Image::SetNativeSize() const {
  if (sprite) GetObject().size = sprite->shape.size * PixelUnit();
}

void Image::Draw(Painter& painter) const {
  const float amount = Clamp01(fillAmount);
  if (amount == 0) return;
  Rect rect = GetObject().LocalRect();
  if (keepAspect && sprite) {
    const Vec2 fit = rect.Size() / sprite->shape.size;
    rect = Rect::Around(rect.Center(), sprite->shape.size * std::min(fit.x, fit.y));
  }
  painter.glow = glow;
  painter.unit *= borderScale;
  const auto paint = [&] { sprite ? painter.DrawSliced(*sprite, rect) : painter.DrawPlain(rect); };
  if (amount == 1) return paint();

  switch (fill) {
    case Fill::Horizontal:
      painter.cuts[0] = {rect.At(Vec2(amount)), {-1, 0}};
      break;
    case Fill::Bar:
      // Never narrower than its shorter side: 200 by 20 at 0.5 becomes 20 + 180 / 2 = 110 wide.
      rect.max.x = Lerp(rect.min.x + std::min(rect.Size().x, rect.Size().y), rect.max.x, amount);
      break;
    case Fill::Radial: {
      // Half a turn at a time, since a cut piece has to be convex.
      const float angle = amount * 2 * kPi;
      painter.cuts[0] = {rect.Center(), {1, 0}};
      if (amount > 0.5f) {
        // The right half is full by now; the paint after the switch adds the part in the left
        // half.
        paint();
        painter.cuts[0] = {rect.Center(), {-1, 0}};
      }
      painter.cuts[1] = {rect.Center(), {-std::cos(angle), std::sin(angle)}};
      break;
    }
  }
  paint();
}

}  // namespace engine
