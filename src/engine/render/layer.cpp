/*
 * Walks the scene tree from its root, parents first, and hands down what each object inherits as a
 * by-value copy, so siblings never see each other's changes.
 */
#include "engine/render/layer.h"

#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

void Visit(const Object& object, Layer layer, const std::function<void(Component&, const Layer&)>& visit) {
  layer.toWorld = layer.toWorld * object.ToParent();
  layer.z += object.position.z;
  // Every active component changes the layer before one is visited, so their order does not
  // matter.
  for (const auto& component : object.Components()) {
    if (component->IsActive()) component->Affect(layer);
  }
  for (const auto& component : object.Components()) {
    if (component->IsActive()) visit(*component, layer);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Visit(object.Child(i), layer, visit);
  }
}

}  // namespace

void VisitLayers(const std::function<void(Component&, const Layer&)>& visit) {
  Visit(SceneTree::Get().Root(), {}, visit);
}

}  // namespace engine
