#pragma once

namespace Harlune {

// Makes the game's scenes and templates known to the running app.
void RegisterGame();
// Registers them and opens the splash scene.
void StartGame();

}  // namespace Harlune
