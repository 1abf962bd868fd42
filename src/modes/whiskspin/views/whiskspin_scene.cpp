/*
 * Puts the DJ scene together and registers it with its stages and popups. RegisterWhiskspin builds
 * no scene: it hands over the builders, which run when the scene or a popup is asked for, so it
 * has to be called before that. BuildScene makes the content, the canvas and the popup layer
 * first, and DJMusicManager then receives all the parts it directs.
 */
#include "modes/whiskspin/views/whiskspin_scene.h"

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "kit/layout.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/whiskspin/dj_music_manager.h"
#include "modes/whiskspin/views/art.h"
#include "modes/whiskspin/views/continue_view.h"
#include "modes/whiskspin/views/hud_view.h"
#include "modes/whiskspin/views/instrument_view.h"
#include "modes/whiskspin/views/mix_views.h"
#include "modes/whiskspin/views/stage_view.h"
#include "shell/scene_id.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Whiskspin {
namespace {

void BuildScene(Object& root) {
  Object& content = Purrloop::AddGameContent(root);
  Object& canvas = kit::ScreenCanvas(root, "HUD");
  UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(canvas);
  BuildPopUpLayer(root);
  // The braced list is evaluated from top to bottom, so the player is added before the manager,
  // and the HUD is on the board before the banner.
  content.Add<DJMusicManager>(DJMusicManager::View{
      .botAds = fitter.BottomAd(),
      .gameContent = content,
      .bannerAutoResize = fitter,
      .audio = content.Add<MixPlayer>(),
      .instrumentPrefab = {"Instrument", BuildInstrument},
      .uiController = BuildHud(fitter.Board()),
      .mainCanvas = fitter.MainCanvas(),
      .objDone = BuildDoneBanner(fitter.Board()),
      .showDoneDuration = 2.5f,
      .fbPlayer = BuildCelebration(root),
  });
}

void BuildTutorialPopUp(Object& root) {
  // It takes no touches: in an opening group the pads outside the hole ask for one too.
  root.Add<UI_PopUp_Tut>(
      UI_PopUp_Tut::View{.mask = kit::Spotlight(root, false), .canvasGroup = root.Add<CanvasGroup>()});
}

// The other mixes' clips are left out: a preview is decoded in the background, and never during a run.
std::vector<std::string> SceneResources() {
  const MusicDJDataModel* mix = GameManager::Instance().CurrentMusicDJ();
  // With no mix chosen, the stage of phase 1 is loaded and no clip.
  std::vector<std::string> paths = Purrloop::StageResources(mix ? mix->Phase : 1, {.locked = false});
  // Without a name this is the textures' folder, which takes in all the mode's sprites.
  paths.push_back(Art());
  // The dot ends the clip's name, so that a path ending in 1 does not also match one ending in 10.
  if (mix) paths.push_back(mix->ResourcePath(GameDataFilePath::WHISKSPIN_MUSIC_CLIP_PATH) + ".");
  return paths;
}

}  // namespace

void RegisterWhiskspin() {
  Scenes::Register(SceneID::WhiskspinScene,
                   {"WhiskspinScene", CheckedBuild("mix", DJMusicManager::CheckContent, BuildScene), SceneResources});
  RegisterStages();
  Templates::Register(GameDataFilePath::WHISKSPIN_POPUP_CONTINUE, BuildContinuePopUp);
  Templates::Register(GameDataFilePath::WHISKSPIN_POPUP_LISTMUSIC, BuildListPopUp);
  Templates::Register(GameDataFilePath::WHISKSPIN_POPUP_RESULT, BuildResultPopUp);
  Templates::Register(GameDataFilePath::WHISKSPIN_POPUP_TUT, BuildTutorialPopUp);
}

}  // namespace Harlune::Whiskspin
