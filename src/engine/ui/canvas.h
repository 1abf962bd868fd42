#pragma once

#include "engine/scene/object.h"

namespace engine {

// The root of a group of widgets, measured in design pixels and drawn in the order of its tree. Canvases lie in the
// world like everything else, so world positions work across them.
class Canvas : public Component {
 public:
  enum class Space {
    Screen,  // covers the camera's view; its parents must not be moved or scaled
    World,   // stays where it is put, a design pixel being 0.01 of its parent's units
    Nested,  // part of the canvas above it, but with a sorting order of its own
  };

  explicit Canvas(Space space = Space::Screen, int sortingOrder = 1000) : sortingOrder(sortingOrder), m_space(space) {}

  // How a screen canvas scales: 0 keeps the reference width, 1 the reference height. Without a match the whole
  // reference size always fits.
  void SetMatch(float match);
  float Match() const;
  float ScaleFactor() const;  // screen pixels per canvas unit
  void Fit();

  Vec2 WorldToCanvas(Vec2 world) const { return GetObject().ToWorld().Inverse()(world); }
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToWorld(Vec2 local) const { return GetObject().ToWorld()(local); }

  void Affect(Layer& layer) const override;

  int sortingOrder;
  Vec2 referenceSize = kDesignSize;

 private:
  void OnCreate() override;
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

  Space m_space;
  float m_match = -1;
};

// Fades everything on and below its object together.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}
  void Affect(Layer& layer) const override;

  float alpha;
};

}  // namespace engine
