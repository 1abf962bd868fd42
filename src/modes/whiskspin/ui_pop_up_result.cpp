/*
 * Stores a finished run's stars, reveals them one by one and offers what to play next. SetUp
 * drives it all: it writes the result to the profile, starts the reveal as a routine and fills the
 * list without waiting for the stars. The next mix is kept in m_nextMusicDJ, which the button
 * handlers read later, so it is null until SetUp has found one.
 */
#include "modes/whiskspin/ui_pop_up_result.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/anim/tween.h"
#include "modes/whiskspin/list/mix_choice.h"
#include "shell/hl_scene_manager.h"

namespace Harlune::Whiskspin {

UI_PopUp_Result::UI_PopUp_Result(View view)
    : m_txtMusicName(view.txtMusicName),
      m_listMusicDJ(view.listMusicDJ),
      m_numMusicDJItem(view.numMusicDJItem),
      m_stars(std::move(view.stars)),
      m_deltaShowStar(view.deltaShowStar),
      m_booter(view.booter),
      m_tweenBooster(view.tweenBooster),
      m_btnWin(view.btnWin),
      m_btnLose(view.btnLose),
      m_iconAds(view.iconAds),
      m_btnsNext(std::move(view.btnsNext)) {}

void UI_PopUp_Result::SetUp(int starTaked) {
  const std::string& name = GameManager::Instance().CurrentMusicDJ()->MusicName;
  m_txtMusicName.text = name;
  // The resting height is taken before the bar is lowered by endValue, because RevealStars needs
  // it as the target of the slide back up.
  const float booterY = m_booter.position.y;
  m_booter.position.y -= m_tweenBooster.endValue;
  ProfileManager::Instance().UpdateMusicDJResult(name, starTaked);
  if (!HLPlayerPrefsDefine::DJIsCompletedTut()) HLPlayerPrefsDefine::SetDJIsCompletedTut(true);
  StartRoutine(RevealStars(starTaked, booterY));
  OfferNextMixes(starTaked > 2);
}

Routine UI_PopUp_Result::RevealStars(int count, float booterY) {
  for (int i = 0; i < count; ++i) {
    m_stars.at(i)->SetActive(true);
    GameManager::Instance().OnTriggerVibration();
    // The wait follows the last star too: 3 stars at 0.35 seconds hold the bar back for 1.05
    // seconds, and with no stars it slides in at once.
    co_await Seconds(m_deltaShowStar);
  }
  tween::LocalMoveY(m_booter, booterY, m_tweenBooster.duration).SetEase(m_tweenBooster.ease);
}

void UI_PopUp_Result::OfferNextMixes(bool hasWon) {
  ProfileManager& profile = ProfileManager::Instance();
  const MusicDJList musicDJs = GameManager::Instance().GetListMusicResult(m_numMusicDJItem);
  m_listMusicDJ.SetUp(musicDJs);
  m_nextMusicDJ = musicDJs.empty() ? nullptr : musicDJs.front();
  // The unlock comes before the ownership check for the badge, so that the check already sees a
  // mix just won.
  if (hasWon && m_nextMusicDJ) profile.UnlockMusicDJ(*m_nextMusicDJ);
  m_btnWin.SetActive(hasWon);
  m_btnLose.SetActive(!hasWon);
  m_iconAds.SetActive(m_nextMusicDJ && !profile.IsOwnedMusicDJ(*m_nextMusicDJ));
  for (Object* button : m_btnsNext) button->SetActive(m_nextMusicDJ != nullptr);
}

void UI_PopUp_Result::OnButtonHome() {
  SoundManager::Instance().PlayButtonSound();
  HLSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

void UI_PopUp_Result::OnButtonRetry() { ChooseMix(*GameManager::Instance().CurrentMusicDJ()); }

void UI_PopUp_Result::OnButtonNextSong() {
  if (m_nextMusicDJ) ChooseMix(*m_nextMusicDJ);
}

void UI_PopUp_Result::OnButtonNextSongAds() {
  // Ownership is asked again at the press; an owned mix starts without a video, and with no next
  // mix the press does nothing.
  if (!m_nextMusicDJ || ProfileManager::Instance().IsOwnedMusicDJ(*m_nextMusicDJ)) return OnButtonNextSong();
  ChooseMixByVideo(*this, *m_nextMusicDJ);
}

void UI_PopUp_Result::OnButtonListSong() { OpenListOfMixes(); }

}  // namespace Harlune::Whiskspin
