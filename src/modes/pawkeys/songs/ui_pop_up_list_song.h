#pragma once

#include "shell/popups/ui_pop_up.h"

namespace Harlune::Pawkeys {

// All songs of the current tile mode.
class UI_PopUp_ListSong : public UIPopUp {
 public:
  // What a "Songs" button does, its sound included.
  static void Open();

  void OnButtonSetting();

 private:
  void OnDisable() override;
};

}  // namespace Harlune::Pawkeys
