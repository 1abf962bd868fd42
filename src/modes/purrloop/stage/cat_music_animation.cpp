#include "modes/purrloop/stage/cat_music_animation.h"

#include "core/game_manager.h"
#include "modes/purrloop/stage/performers.h"

namespace Harlune::Purrloop {

void CatMusicAnimation::OnStart() {
  m_timeScale = DanceSpeed(m_anim, m_musicState, GameManager::MusicLength);
  m_anim.timeScale = m_timeScale;
}

void CatMusicAnimation::PrepareToPlayMusic() {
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
