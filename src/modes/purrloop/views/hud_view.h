#pragma once

#include "modes/purrloop/ui_main_game_controller.h"

namespace Harlune::Purrloop {

struct Hud {
  Image& loopRing;
  UIMainGameController& controller;
};

// The loop ring, the combo bar and the four buttons.
Hud BuildHud(Object& board);

}  // namespace Harlune::Purrloop
