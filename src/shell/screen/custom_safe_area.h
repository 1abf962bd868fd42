#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Harlune {

// Keeps its object's left, right and top edges inside the screen's safe area; the bottom stays at the screen's.
class CustomSafeArea : public Component {
 public:
  explicit CustomSafeArea(bool conformX = true, bool conformY = true, bool logging = false)
      : ConformX(conformX), ConformY(conformY), Logging(logging) {}

  // Does nothing unless the safe area or the screen has changed.
  void Refresh();
  float GetHeightTopSafeArea(const Camera& camera) const;  // world units
  float GetHeightBottomSafeArea(const Camera& camera);     // design pixels

  bool ConformX, ConformY, Logging;

 private:
  void OnCreate() override { Refresh(); }
  void Apply(Rect area);

  Rect LastSafeArea;
  Int2 LastScreenSize{0};  // tells of a turned screen too
  float m_minY = 0, m_maxY = 1;
};

// A child of a screen canvas that fills its safe area: the parent for what sits at the top of a screen.
Object& SafeAreaPanel(Object& canvas);

}  // namespace Harlune
