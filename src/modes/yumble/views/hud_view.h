#pragma once

#include "modes/yumble/game_controller.h"

namespace Harlune::Yumble {

// `tutorial` is shown and hidden with the start button; the food on `board` is hidden under the star bar.
YB_MainGameUI& BuildHud(Object& root, Object& tutorial, Object& board);
// Asks for the touch that sets the food going, for as long as `game` waits for it.
void BuildTouchHint(YB_MainGameUI& hud, const GameController& game);

}  // namespace Harlune::Yumble
