/*
 * Takes one cat from idle to dance. Prepare sets the clock time of the dance, and PlayMusic,
 * called repeatedly, starts it once that time has come and the instrument was touched; force
 * cannot start it sooner.
 */
#include "modes/whiskspin/stage/cat_animation.h"

#include "core/game_manager.h"
#include "modes/purrloop/stage/performers.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/dj_music_manager.h"

namespace Harlune::Whiskspin {

void CatAnimation::OnStart() {
  m_timeScale = Purrloop::DanceSpeed(m_anim, m_playState, GameManager::Instance().CurrentMusicDJData()->unitLoop);
  m_anim.timeScale = m_timeScale;
}

void CatAnimation::Prepare(const InstrumentController& instrument, float startWaitingTime, float timeOffset) {
  m_instrument = instrument;
  SetActive(true);
  m_anim.Play(m_idleState, true);
  m_anim.color = Purrloop::kWaitingTint;
  m_timeOffset = std::max(timeOffset, 0.0f);
  // With an offset of 2, a start at 10 and 5 to prepare, the dance is due at 17.
  m_playMusicTime = m_timeOffset + startWaitingTime + DJ_GameConfig::Instance()->TotalPrepareInstrumentTime();
  m_isPlayedMusic = false;
}

void CatAnimation::PlayMusic(bool isForceRefreshAnim) {
  if (*DJMusicManager::MusicTimer < m_playMusicTime || !m_instrument->IsTouched()) return;
  if (m_isPlayedMusic && !isForceRefreshAnim) return;
  // The exchange uses up the offset, so a forced restart begins at 0.
  m_anim.Play(m_playState, true, std::exchange(m_timeOffset, 0));
  m_isPlayedMusic = true;
}

}  // namespace Harlune::Whiskspin
