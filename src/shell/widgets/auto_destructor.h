#pragma once

#include "core/prelude.h"
#include "engine/scene/object_pool.h"

namespace Harlune::Utility {

// Some seconds after each time it is shown, returns its object to the pool, or destroys a normal one.
class AutoDestructor : public Component {
 public:
  explicit AutoDestructor(float timeDestruction = 2, bool isNormalObj = false)
      : m_timeDestruction(timeDestruction), m_isNormalObj(isNormalObj) {}

 private:
  void OnEnable() override { StartRoutine(RemoveLater()); }
  Routine RemoveLater() {
    co_await Seconds(m_timeDestruction);
    if (m_isNormalObj) {
      GetObject().Destroy();
    } else {
      ObjectPool::Despawn(GetObject());
    }
  }

  float m_timeDestruction;
  bool m_isNormalObj;
};

}  // namespace Harlune::Utility
