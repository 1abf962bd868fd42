#pragma once

#include "modes/pawkeys/ui_main_game_controller.h"

namespace Harlune::Pawkeys {

// `screen` is a part of a canvas that covers the screen.
Velmora::UIMainGameController& BuildHud(Object& screen, Velmora::VelmoraGamePlay& game,
                                        Velmora::ThemesInGameController& themes);

}  // namespace Harlune::Pawkeys
