/*
 * Registers the beat-box scene, its stages, dances and popups, and says what to preload for them.
 * RegisterPurrloop only stores builders and a resource function under their keys; BuildScene and
 * SceneResources do their work when the scene is wanted. BuildScene makes the game content and the
 * HUD first, then joins them through the mixer and the main controller.
 */
#include "modes/purrloop/views/purrloop_scene.h"

#include "core/game_data_file_path.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/scenes.h"
#include "kit/layout.h"
#include "modes/purrloop/main_game_controller.h"
#include "modes/purrloop/mouse_input_controller.h"
#include "modes/purrloop/music_mixer.h"
#include "modes/purrloop/stage/cat_music_animation.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/hud_view.h"
#include "modes/purrloop/views/popup_views.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/purrloop/views/stage_view.h"
#include "shell/scene_id.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune::Purrloop {
namespace {

void BuildScene(Object& root) {
  Object& controllers = root.AddChild("Controllers");  // the first child starts first
  Object& content = AddGameContent(root);
  UIBannerAutoResize& fitter = UIBannerAutoResize::AddTo(kit::ScreenCanvas(root, "HUD"));
  const Hud hud = BuildHud(fitter.Board());
  // Mixer, HUD controller and game controller refer to one another, so no order of construction
  // would do alone. The mixer is built from the HUD's parts, and the two setters close the circles
  // afterwards.
  auto& mixer = content.Add<MusicMixer>(hud.loopRing, hud.controller);
  hud.controller.SetMusicMixer(mixer);
  mixer.SetGameController(controllers.Add<MainGameController>(MainGameController::View{
      .mainCam = Camera::Main(),
      .bannerAutoResize = fitter,
      .botAds = fitter.BottomAd(),
      .gameContent = content,
      .musicMixer = mixer,
      .mainCanvas = fitter.MainCanvas(),
      .popUpTut = AddTutorialOverlay(root),
  }));
  controllers.Add<MouseInputController>(Camera::Main(), 0.1f);
  BuildPopUpLayer(root);
}

void AddMusicAnimation(Skeleton& cat) { cat.GetObject().Add<CatMusicAnimation>(cat, "idle", "dance"); }

// Lists what the current phase needs in full, and of the following phase only the band and
// backdrop. The level is read on each call, so the list suits the phase that is about to be
// played.
std::vector<std::string> SceneResources() {
  const int phase = ProfileManager::Instance().Level();
  std::vector<std::string> paths = StageResources(phase);
  paths.push_back("Purrloop/Textures/Combos/");  // the combo bar, the beat-box's own
  // The offer of the next phase shows its backdrop and its cats, but none of its tiles.
  const int following = MainGameController::FollowingLevel();
  std::ranges::move(BandResources(following), std::back_inserter(paths));
  paths.push_back(GameDataFilePath::BG_PURRLOOP_PATH + std::to_string(following));
  std::ranges::move(HelpResources(), std::back_inserter(paths));
  // StageResources leaves out the stems, so the phase's sounds are added here.
  paths.insert(paths.end(),
               {GameDataFilePath::PL_GAME_CONFIG, GameDataFilePath::PHASE_SOUND_PATH + std::to_string(phase)});
  return paths;
}

}  // namespace

void RegisterPurrloop() {
  Scenes::Register(SceneID::MainGame,
                   {"MainGame", CheckedBuild("phase", MainGameController::CheckContent, BuildScene), SceneResources});
  // Phases count from 1 up to and including the total. The stage's lambda copies the number,
  // because it runs long after this loop variable is gone.
  for (int phase = 1; phase <= PL_Constant::TOTAL_PHASE; ++phase) {
    Templates::Register(GameDataFilePath::PHASE_PREFAB_PATH + std::to_string(phase),
                        [phase](Object& root) { BuildStage(root, phase); });
    RegisterDances(phase, DanceFolder(std::to_string(phase)), AddMusicAnimation);
  }
  Templates::Register(GameDataFilePath::UI_PopUp_Help, BuildHelpPopUp);
  Templates::Register(GameDataFilePath::UI_PopUp_Congratulate, BuildCongratulatePopUp);
  Templates::Register(GameDataFilePath::UI_PopUp_UnlockNewLevel, BuildUnlockNewLevelPopUp);
}

}  // namespace Harlune::Purrloop
