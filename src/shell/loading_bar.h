#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harlune {

// The bar and label of the splash and loading scenes.
struct LoadingBar {
  engine::Image& fill;
  engine::Text& label;
};

inline std::string LoadingText(float fraction) {
  return "Loading " + std::to_string(static_cast<int>(fraction * 100)) + "%";
}

}  // namespace Harlune
