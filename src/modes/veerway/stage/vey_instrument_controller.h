#pragma once

#include "core/records/phase_data.h"
#include "core/records/tween_config.h"
#include "engine/render/renderer.h"

namespace Harlune::Veerway {

class Vey_MainGameController;

// The tile of one of a turn's two options.
class Vey_InstrumentController : public Component {
 public:
  Vey_InstrumentController(SpriteRenderer& icon, Object& objLocked) : m_icon(icon), m_objLocked(objLocked) {}

  void SetUp(Vey_MainGameController& gameController, const Purrloop::InstrumentData& data, bool isLocked);
  // It can be chosen once it has grown.
  void TweenActive(const TweenConfig& tweenActive);
  void InActive();
  void OnPointerDown();
  void OnSelected();

  const Purrloop::InstrumentData* Data() const { return m_data; }
  bool CanBeChosen() const { return m_isActive; }

 private:
  SpriteRenderer& m_icon;
  Object& m_objLocked;
  bool m_isActive = false;
  const Purrloop::InstrumentData* m_data = nullptr;
  Handle<Vey_MainGameController> m_gameController;
};

}  // namespace Harlune::Veerway
