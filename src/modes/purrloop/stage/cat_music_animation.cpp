#include "modes/purrloop/stage/cat_music_animation.h"

#include "core/game_manager.h"
#include "modes/purrloop/stage/performers.h"

namespace Harlune::Purrloop {

// Not in a start step: that would come a frame later, over any tempo that the cat has been given since.
void CatMusicAnimation::PrepareToPlayMusic() {
  m_timeScale = DanceSpeed(m_anim, m_musicState, GameManager::MusicLength);
  m_anim.timeScale = m_timeScale;
  SetActive(true);
  PlayIdleState();
}

void CatMusicAnimation::PlayIdleState() {
  PlayState(m_idleState, false);
  SetColor(kWaitingTint);
}

void CatMusicAnimation::PlayMusicState() {
  m_anim.Play(m_musicState, true, GameManager::RefreshTimer);
  SetColor(kWhite);
}

}  // namespace Harlune::Purrloop
