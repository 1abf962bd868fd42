#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harlune {

// The bar and label of the splash and loading scenes.
struct LoadingBar {
  void ShowPercent(float fraction) const {
    label.text = "Loading " + std::to_string(static_cast<int>(fraction * 100)) + "%";
  }

  engine::Image& fill;
  engine::Text& label;
};

}  // namespace Harlune
