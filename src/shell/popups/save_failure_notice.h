#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Harlune {

// Tells the player, once a run and on the home menu, that the saved progress was damaged and where the old file is
// kept, and that progress can't be saved, and where.
class SaveFailureNotice : public Component {
 private:
  void OnUpdate() override;

  static inline AppValue<bool> m_told, m_toldOfDamage;
};

}  // namespace Harlune
