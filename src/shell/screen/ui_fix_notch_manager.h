#pragma once

#include "core/singleton_component.h"

namespace Harlune {

// Knows the height of the band that a notch takes from the top of the screen, in canvas units.
class UIFixNotchManager : public SingletonComponent<UIFixNotchManager> {
 public:
  float SafeAreaTop() const { return m_safeAreaTop; }
  float RectHeightSafe(float height) const { return height - m_safeAreaTop; }
  // Stretches a full-screen popup up under the notch, and keeps its content below it. Either may be missing.
  void FixPopUp(Object* popupRect, Object* content) const;

 private:
  void InitSingleton() override;

  float m_safeAreaTop = 0;
};

}  // namespace Harlune
