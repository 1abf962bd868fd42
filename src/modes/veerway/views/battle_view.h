#pragma once

#include "modes/veerway/vey_battle_controller.h"

namespace Harlune::Veerway {

// The two backgrounds, the bar, the viewer count and the tap button, all hidden until the battle starts.
Vey_BattleController& BuildBattle(Object& scene);

}  // namespace Harlune::Veerway
