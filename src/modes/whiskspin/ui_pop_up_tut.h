#pragma once

#include "modes/purrloop/stage/spotlight_popup.h"

namespace Harlune::Whiskspin {

// The spotlight on the instrument to be touched. It has no button: that touch closes it.
class UI_PopUp_Tut : public Purrloop::SpotlightPopup {
 public:
  using SpotlightPopup::SpotlightPopup;
};

}  // namespace Harlune::Whiskspin
