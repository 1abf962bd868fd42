#pragma once

namespace Harlune::Veerway {

// The battle scene, its stages and its popups.
void RegisterVeerway();

}  // namespace Harlune::Veerway
