/*
 * Opens the mixing scene at the profile's level and leads on to the next one. The level in the
 * profile is the only thing carried over: NextLevel stores it and reloads the scene, and OnStart
 * reads it again. CheckContent looks up the same level without loading it.
 */
#include "modes/purrloop/main_game_controller.h"

#include "analytics/tracking_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/scenes.h"
#include "modes/purrloop/music_mixer.h"
#include "modes/purrloop/pl_game_config.h"
#include "modes/purrloop/stage/phase_content.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "shell/hl_scene_manager.h"

namespace Harlune::Purrloop {

MainGameController::MainGameController(const View& view)
    : m_mainCam(view.mainCam),
      m_bannerAutoResize(view.bannerAutoResize),
      m_botAds(view.botAds),
      m_gameContent(view.gameContent),
      m_musicMixer(view.musicMixer),
      m_mainCanvasRect(view.mainCanvas),
      m_popUpTut(view.popUpTut) {}

void MainGameController::OnStart() {
  m_bannerAutoResize.ResizeBoard();
  LiftContent(m_mainCam, m_botAds, m_gameContent);
  GameManager& game = GameManager::Instance();
  // Has to come before the mixer is prepared, which takes the current phase by reference.
  game.LoadCurrentPhase(ProfileManager::Instance().Level());
  m_musicMixer.PrepareNewPhase(m_mainCam, *game.CurrentPhase());
  TrackingManager::Instance().LogStartMode(GameMode::Purrloopmix);
}

void MainGameController::CheckContent(ContentCheck& check) {
  const PL_GameConfig* config = PL_GameConfig::Instance();
  // A missing configuration skips only the column check, and the phase is still examined. A
  // missing phase ends the method, since the checks after it read the phase.
  if (check.Require(config, "the configuration is missing")) {
    check.Require(config->numOfColumn > 0, "the board has no columns");
  }
  // A check that changes nothing: the profile keeps its level, whatever is missing.
  const int level = ProfileManager::Instance().Level();
  const PhaseData* phase = GameManager::Instance().FindPhase(level);
  if (!check.Require(phase, "phase " + std::to_string(level) + " is missing")) return;
  // The stage is found by the number of the level, not by the phase's id, which only serves the
  // message.
  const std::string stage = GameDataFilePath::PHASE_PREFAB_PATH + std::to_string(level);
  check.Require(static_cast<bool>(Templates::Find(stage)), "phase " + phase->id + " has no stage");
  RequirePerformers(check, *phase);
}

Vec2 MainGameController::ConvertWorldPositionToUIPosition(Vec3 worldPosition) const {
  // Goes by way of the screen, the space that the camera and the canvas share.
  return m_mainCanvasRect.ScreenToCanvas(m_mainCam.WorldToScreen(worldPosition));
}

int MainGameController::FollowingLevel() {
  const int level = ProfileManager::Instance().Level();
  // The last phase leads back to the default one. With ten phases, say, 9 gives 10 and 10 gives
  // the default.
  return level < PL_Constant::TOTAL_PHASE ? level + 1 : PL_Constant::DEFAULT_PHASE;
}

void MainGameController::NextLevel() {
  // Stored before the load, because the new scene picks its phase from the profile.
  ProfileManager::Instance().SetLevel(FollowingLevel());
  HLSceneManager::Instance().LoadScene(SceneID::MainGame, nullptr, true);
}

}  // namespace Harlune::Purrloop
