/*
 * Plays the click, then makes the picked phase the current one before it asks for the main game
 * scene, because the stage there is built from the current phase.
 */
#include "modes/veerway/popups/ui_pop_up_vey_list_phase.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_setting.h"

namespace Harlune::Veerway {

void UI_PopUp_VeyListPhase::OnButtonPhase(int index) {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().LoadCurrentPhase(index);
  HLSceneManager::Instance().LoadScene(SceneID::VeerwayMainGame);
}

void UI_PopUp_VeyListPhase::OnButtonSetting() { Purrloop::UI_PopUp_Setting::Open(); }

}  // namespace Harlune::Veerway
