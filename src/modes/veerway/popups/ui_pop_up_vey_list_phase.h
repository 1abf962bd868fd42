#pragma once

#include "shell/popups/ui_pop_up.h"

namespace Harlune::Veerway {

// The way into the mode: the player picks the phase that the band comes from.
class UI_PopUp_VeyListPhase : public UIPopUp {
 public:
  void OnButtonPhase(int index);
  void OnButtonSetting();
};

}  // namespace Harlune::Veerway
