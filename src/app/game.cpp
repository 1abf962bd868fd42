/*
 * Starts the game by registering the ads, the shell and the five modes, then loading the first
 * scene.
 */
#include "app/game.h"

#include "ads/ads_setup.h"
#include "engine/scene/scenes.h"
#include "modes/pawkeys/views/pawkeys_scene.h"
#include "modes/purrloop/views/purrloop_scene.h"
#include "modes/veerway/views/veerway_scene.h"
#include "modes/whiskspin/views/whiskspin_scene.h"
#include "modes/yumble/views/yumble_scene.h"
#include "shell/shell.h"

namespace Harlune {

void RegisterGame() {
  RegisterAds();
  RegisterShell();
  Whiskspin::RegisterWhiskspin();
  Purrloop::RegisterPurrloop();
  Pawkeys::RegisterPawkeys();
  Yumble::RegisterYumble();
  Veerway::RegisterVeerway();
}

void StartGame() {
  RegisterGame();
  // Index 0 is the splash scene, which RegisterGame must have made known before it can be opened.
  engine::Scenes::Load(0);
}

}  // namespace Harlune
