#include "modes/veerway/stage/band_member.h"

#include "modes/purrloop/stage/performers.h"

namespace Harlune::Veerway {

Object& BandMember::TakeUpInstrument(Object& body) {
  m_catAudio.PrepareSound(m_catManager->GetClip(m_instrumentData->name));
  m_catMusicAnim = m_catManager->GetCatInstrumentAnim(m_instrumentData->name);
  m_catMusicAnim->PrepareToPlayMusic();
  Object& dance = m_catMusicAnim->GetObject();
  Purrloop::StandOn(body, dance);
  return dance;
}

void BandMember::PlayBattleAnim(const std::string& animState, bool isPaused) {
  if (!m_catMusicAnim) return;
  if (!isPaused) m_catAudio.PlaySound();
  m_catMusicAnim->PlayState(animState, true);
  m_catMusicAnim->SetColor(kWhite);
  // A dance is stretched to the player's loop, but an opponent plays to the tempo of its own.
  m_catMusicAnim->Anim().timeScale = 1;
  m_catAudio.PauseSound(isPaused);
}

}  // namespace Harlune::Veerway
