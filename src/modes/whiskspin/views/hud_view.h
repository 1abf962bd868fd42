#pragma once

#include "modes/whiskspin/ui_main_game_controller.h"

namespace Harlune::Whiskspin {

UIMainGameController& BuildHud(Object& board);
// Hidden; it pops in whenever it is shown.
Object& BuildDoneBanner(Object& board);
// Confetti in front of the result.
Feedback& BuildCelebration(Object& scene);

}  // namespace Harlune::Whiskspin
