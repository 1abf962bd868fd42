/*
 * Turns presses of the home menu's buttons into a change of mode and scene. The ways into a phase,
 * a mix or the last song set the mode on the game manager first and only then start loading. The
 * settings and the Veerway list open as popups and leave the mode as it is.
 */
#include "shell/menu_home_controller.h"

#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/base/log.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/popups/ui_pop_up_setting.h"

namespace Harlune {

void MenuHomeController::OnButtonPhase(int index) {
  SoundManager::Instance().PlayButtonSound();
  ProfileManager::Instance().SetLevel(index);
  GameManager::Instance().Mode = GameMode::Purrloopmix;
  HLSceneManager::Instance().LoadScene(SceneID::MainGame);
}

void MenuHomeController::OnButtonSetting() { Purrloop::UI_PopUp_Setting::Open(); }

void MenuHomeController::OnButtonWhiskspin() {
  SoundManager::Instance().PlayButtonSound();
  GameManager& game = GameManager::Instance();
  const Whiskspin::MusicDJList& mixes = game.GetAllMusicDJs();
  if (mixes.empty()) return Log::Error("there are no mixes to play");
  const auto last = std::ranges::find(mixes, Prefs::GetInt(HLPlayerPrefsDefine::DJ_LAST_MUSIC_PLAYED),
                                      &Whiskspin::MusicDJDataModel::ID);
  // Set only after the check for an empty list, so that the early return leaves the mode
  // unchanged.
  game.Mode = GameMode::Whiskspin;
  // When no mix has the stored ID, the first one plays. The list holds pointers, hence the double
  // dereference: one for the iterator, one for the element.
  game.PlayMusicDJ(last != mixes.end() ? **last : *mixes.front());
}

void MenuHomeController::PlayLastSong(GameMode mode) {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().Mode = mode;
  GameManager::Instance().PlayLastSongPlayed();
}

void MenuHomeController::OnButtonVeerway() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::VEY_POPUP_VEYLISTPHASE);
}

}  // namespace Harlune
