#pragma once

#include <optional>
#include <tuple>

#include "engine/scene/object.h"

namespace engine {

// What an object inherits from those above it when it is drawn or touched.
struct Layer {
  // Back to front: by sorting order, then depth. A canvas is one unit, drawn in the order of its tree.
  std::tuple<int, float> Order(int sortingOrder) const {
    return inCanvas ? std::tuple(canvasOrder, -canvasZ) : std::tuple(sortingOrder, -z);
  }

  Affine toWorld;
  float z = 0;
  float alpha = 1;
  std::optional<Rect> clip;  // in the world
  bool inCanvas = false;
  int canvasOrder = 0;
  float canvasZ = 0;
};

// Visits every active component, in the scene's order.
void VisitLayers(const std::function<void(Component&, const Layer&)>& visit);

}  // namespace engine
