/*
 * Changes what the HUD shows and answers its buttons. PrepareNewGame brings the start menu back
 * and lets the next start be logged; OnButtonStart hides the menu again, which is the sign that
 * CanStart reads.
 */
#include "modes/yumble/yb_main_game_ui.h"

#include "analytics/tracking_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "modes/pawkeys/songs/ui_pop_up_list_song.h"
#include "shell/scene_id.h"

namespace Harlune::Yumble {

void YB_MainGameUI::PrepareNewGame() {
  m_view.txtSongName.text = GameManager::Instance().CurrentSong->Name;
  m_isStarted = false;
  DisplayTut(true);
}

void YB_MainGameUI::DisplayStar(int index) const {
  // With three stars, an index of 3 or more does nothing. Both star lists must be equally long.
  if (index >= std::ssize(m_view.objStarChallenge)) return;
  m_view.objStarChallenge.at(index)->SetActive(true);
  m_view.imgStarNormal.at(index)->SetEnabled(false);
}

void YB_MainGameUI::DisplayTut(bool active) const {
  m_view.btnStart.SetActive(active);
  m_view.tut.SetActive(active);
}

void YB_MainGameUI::DisplayCompletedSong() const {
  m_view.vfxCompletedSong.SetActive(true);
  SoundManager::Instance().PlaySound(SoundManager::HAND_CLAP);
}

void YB_MainGameUI::OnButtonStart() {
  DisplayTut(false);
  // The first press after PrepareNewGame is logged; a later one just hides the menu.
  if (std::exchange(m_isStarted, true)) return;
  TrackingManager::Instance().LogLevelStart(GameMode::Yumble, GameManager::Instance().CurrentSong->Name);
}

void YB_MainGameUI::OnButtonListSong() { Pawkeys::UI_PopUp_ListSong::Open(); }

void YB_MainGameUI::OnButtonMenuHome() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome, "Yumble", 0);
}

}  // namespace Harlune::Yumble
