#include "modes/purrloop/stage/cat_music_animation.h"

#include "core/game_manager.h"

namespace Harlune::Purrloop {
namespace {

constexpr float kOverrun = 0.1f;  // seconds of a dance beyond its cycle, which bridge the frame of the wrap
constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CatMusicAnimation::OnStart() {
  m_timeScale = (m_anim.Duration(m_musicState) - kOverrun) / GameManager::MusicLength;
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
