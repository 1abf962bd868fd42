#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace engine {

struct Channel;

// Plays one clip at a time, and stops when it is destroyed. What is read from it reflects what was just asked of it.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  // Plays a clip to its end with no voice to hold it.
  static void PlayOnce(ClipRef clip, float volume = 1);

  void SetClip(ClipRef clip);  // stops, unless it is the same clip
  const ClipRef& GetClip() const;
  void Play();  // from the start; nothing without a clip
  void Stop();
  void Pause();
  void UnPause();  // nothing unless it is paused
  bool IsPlaying() const;
  bool IsPaused() const;

  // Seconds into the clip, exact to the sample; 0 when stopped. Setting it on a stopped voice does nothing.
  float Time() const;
  void SetTime(float seconds);

  void SetLoop(bool loop);
  bool Loops() const;
  void SetVolume(float volume);
  float Volume() const;
  void SetMute(bool mute);
  bool IsMuted() const;
  void SetPitch(float pitch);  // the speed factor
  float Pitch() const;

 private:
  std::shared_ptr<Channel> m_channel;
};

// A voice on an object. It stops when it becomes inactive.
class AudioSource : public Component, public Voice {
 private:
  void OnDisable() override { Stop(); }
};

}  // namespace engine
