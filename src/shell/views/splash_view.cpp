/*
 * Builds the splash scene: creates the managers, draws a night stage with three cat musicians, the
 * logo and a loading bar, then adds the GameInitializer and hands it the bar. SplashScene gives
 * out this builder together with the scene's name and the Shell/ prefix, under which the logo
 * lies.
 */
#include "shell/views/splash_view.h"

#include "ads/ads_manager.h"
#include "ads/ads_setup.h"
#include "analytics/tracking_manager.h"
#include "audio/sound_manager.h"
#include "core/hl_deeplink_manager.h"
#include "core/hl_game_config.h"
#include "kit/effects.h"
#include "shell/hl_scene_manager.h"
#include "shell/startup/game_initializer.h"
#include "shell/ui_loading_screen.h"
#include "shell/views/night_stage.h"

namespace Harlune {
namespace {

// These listen for what the start-up brings about, so they must exist before it.
void CreateManagers(Object& root) {
  HLGameConfig::Instance();
  TrackingManager::Instance();
  HLSceneManager::Instance();
  SoundManager::Instance();
  AdsManager::Instance();
  AddAdManagers(root);
  UILoadingScreen::Instance();
  HLDeeplinkManager::Instance();
}

void Build(Object& root) {
  CreateManagers(root);
  Object& canvas = NightCanvas(root, "Splash");
  Object& stage = RecordStage(canvas, {0, -290});
  kit::Cat(stage, Musician(1, "Drums", 0.98f), {.offset = {-325, 10}});
  kit::Cat(stage, Musician(1, "Keytar", 0.98f), {.offset = {325, 10}});
  kit::Cat(stage, Musician(1, "Guitar", 1.15f), {.offset = {0, -85}});
  kit::Hover(kit::Picture(canvas, "Shell/logo", {.offset = {0, 520}}).GetObject(), 18);
  // Added last, since it takes the finished bar as its argument and needs the managers' listeners
  // in place.
  root.Add<Purrloop::GameInitializer>(BuildLoadingBar(canvas, {0, -650}));
}

}  // namespace

SceneInfo SplashScene() {
  return {"SplashScreen", Build, [] { return std::vector<std::string>{"Shell/"}; }};
}

}  // namespace Harlune
