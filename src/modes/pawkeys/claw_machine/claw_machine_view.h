#pragma once

#include "modes/pawkeys/claw_machine/claw_machine.h"

namespace Harlune::Pawkeys::UI {

// The machine, 860 x 1320, in the middle of a piece of a canvas. Its art is preloaded by "ClawMachine/".
ClawMachine& BuildClawMachine(Object& parent);

}  // namespace Harlune::Pawkeys::UI
