/*
 * Turns the safe area from pixels into anchors, as fractions of the screen, and keeps its top and
 * bottom fractions for the two height queries. Refresh applies it again only after a change.
 */
#include "shell/screen/custom_safe_area.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/host/platform.h"

namespace Harlune {

void CustomSafeArea::Refresh() {
  if (Screen::SafeArea() == LastSafeArea && Platform::Get().screenSize == LastScreenSize) return;
  LastSafeArea = Screen::SafeArea();
  LastScreenSize = Platform::Get().screenSize;
  Apply(LastSafeArea);
}

void CustomSafeArea::Apply(Rect area) {
  const Vec2 screen = Screen::Size();
  // An axis that doesn't conform takes the screen's full extent.
  if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
  if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};
  Object& panel = GetObject();
  if (screen.x > 0 && screen.y > 0) {
    m_minY = area.min.y / screen.y;
    const Vec2 min{area.min.x / screen.x, 0}, max = area.max / screen;
    // Negative fractions leave the former anchors and m_maxY in place.
    if (min.x >= 0 && max.x >= 0 && max.y >= 0) {
      panel.anchorMin = min;
      panel.anchorMax = max;
      m_maxY = max.y;
    }
  }
  if (Logging) {
    Log::Info(fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", panel.name,
                          area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y));
  }
}

float CustomSafeArea::GetHeightTopSafeArea(const Camera& camera) const {
  // orthographicSize is half the view's height: with a size of 5 and m_maxY at 0.9, the band is 5
  // * 0.1 * 2 = 1 unit.
  return camera.orthographicSize * (1 - m_maxY) * 2;
}

float CustomSafeArea::GetHeightBottomSafeArea(const Camera&) {
  Refresh();
  return m_minY * kDesignSize.y;
}

Object& SafeAreaPanel(Object& canvas) { return canvas.AddChild("Safe area").Add<CustomSafeArea>().GetObject(); }

}  // namespace Harlune
