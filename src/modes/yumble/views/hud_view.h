#pragma once

#include "modes/yumble/game_controller.h"

namespace Harlune::Yumble {

// `tutorial` is shown and hidden with the start button.
YB_MainGameUI& BuildHud(Object& root, Object& tutorial);
// Asks for the touch that sets the food going, for as long as `game` waits for it.
void BuildTouchHint(YB_MainGameUI& hud, const GameController& game);

}  // namespace Harlune::Yumble
