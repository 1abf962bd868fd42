#pragma once

#include <string>
#include <vector>

namespace Harlune::Veerway {

// The battle scene, its stages and its popups.
void RegisterVeerway();
// What the scene needs while the player picks a band, or in the battle.
std::vector<std::string> Needs(bool isBattling);

}  // namespace Harlune::Veerway
