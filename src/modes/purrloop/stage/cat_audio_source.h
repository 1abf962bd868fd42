#pragma once

#include "core/prelude.h"
#include "engine/audio/voice.h"

namespace Harlune::Purrloop {

// Plays one stem. It runs silently from the moment it is prepared, and joins the loop clock when it is made audible.
class CatAudioSource : public Component {
 public:
  explicit CatAudioSource(AudioSource& audioSource) : m_audioSource(audioSource) {}

  void PrepareSound(ClipRef clip);
  void PlaySound();  // only the first call moves the stem
  void StopSound();
  void PreviewSound(bool isOn);
  void OnChangeMusicSetting(bool isMusicOn);
  void PauseSound(bool isPaused);  // unpausing goes back to the loop's start

  bool IsOn() const { return m_isOn; }
  float SoundTimeline() const { return m_audioSource.Time(); }  // seconds

 private:
  AudioSource& m_audioSource;
  bool m_isOn = false;
};

}  // namespace Harlune::Purrloop
