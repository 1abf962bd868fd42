#include "app/game.h"

#include "ads/ads_setup.h"
#include "engine/scene/scenes.h"
#include "shell/views/splash_view.h"

namespace Harlune {

void RegisterGame() {
  RegisterAds();
  engine::Scenes::Register(0, {"SplashScreen", BuildSplashScene});
}

void StartGame() {
  RegisterGame();
  engine::Scenes::Load(0);
}

}  // namespace Harlune
