/*
 * Keeps a stem running at volume 0 until PlaySound moves it to the shared clock and lets it be
 * heard. StopSound clears the flag, so the next PlaySound seeks again.
 */
#include "modes/purrloop/stage/cat_audio_source.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"

namespace Harlune::Purrloop {

void CatAudioSource::PrepareSound(ClipRef clip) {
  m_audioSource.SetClip(std::move(clip));
  m_audioSource.SetVolume(0);
  m_audioSource.SetLoop(true);
  m_audioSource.Play();
}

void CatAudioSource::PlaySound() {
  if (std::exchange(m_isOn, true)) return;
  PreviewSound(true);
  m_audioSource.SetTime(GameManager::RefreshTimer);
}

void CatAudioSource::StopSound() {
  m_isOn = false;
  m_audioSource.SetClip(nullptr);
}

void CatAudioSource::PreviewSound(bool isOn) { OnChangeMusicSetting(isOn && SoundManager::Instance().IsMusicOn()); }

// Needs both conditions: switching the music on leaves a stem that has not joined yet at 0.
void CatAudioSource::OnChangeMusicSetting(bool isMusicOn) { m_audioSource.SetVolume(isMusicOn && m_isOn ? 1 : 0); }

void CatAudioSource::PauseSound(bool isPaused) {
  if (isPaused) return m_audioSource.Pause();
  m_audioSource.UnPause();
  m_audioSource.SetTime(0);
}

}  // namespace Harlune::Purrloop
