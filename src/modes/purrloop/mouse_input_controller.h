#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"

namespace Harlune::Purrloop {

// Tells of every touch on the stage that no widget takes, and hands taps on a cat to that cat.
class MouseInputController : public Component {
 public:
  using TouchHandler = Signal<Collider*>;  // what was hit, if anything
  static inline AppValue<TouchHandler> OnTouchOutSide;

  MouseInputController(const Camera& mainCam, float radius) : m_mainCam(mainCam), m_radius(radius) {}

  static bool isPointerOverUI() { return Input::IsPointerOverUI(); }
  Collider* GetColliderHitted(Vec3 inputPosition) const { return Physics::OverlapCircle(inputPosition, m_radius); }
  Vec3 WorldMousePosition(Vec2 inputPosition) const { return m_mainCam.ScreenToWorld(inputPosition); }

 private:
  void OnUpdate() override;

  const Camera& m_mainCam;
  float m_radius;
};

}  // namespace Harlune::Purrloop
