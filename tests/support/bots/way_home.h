#pragma once

#include "engine/ui/button.h"
#include "support/player.h"

namespace support {

// Those that are on the screen and not covered.
std::vector<Button*> ReachableButtons();

// From anywhere to the home menu with nothing over it, by touches alone. False when there is no way.
bool FindWayHome(TestApp& app);

}  // namespace support
