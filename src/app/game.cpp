#include "app/game.h"

#include "ads/ads_setup.h"
#include "engine/scene/scenes.h"
#include "shell/shell.h"

namespace Harlune {

void RegisterGame() {
  RegisterAds();
  RegisterShell();
}

void StartGame() {
  RegisterGame();
  engine::Scenes::Load(0);
}

}  // namespace Harlune
