#pragma once

#include "engine/ui/image.h"

namespace engine {

// Shows a value from 0 to 1 on a bar.
class Slider : public Component {
 public:
  explicit Slider(Image& fill) : m_fill(fill) { SetValue(0); }

  float Value() const { return m_fill.fillAmount; }
  void SetValue(float value) { m_fill.fillAmount = Clamp01(value); }
  Image& Fill() const { return m_fill; }

 private:
  Image& m_fill;
};

}  // namespace engine
