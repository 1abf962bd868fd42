#pragma once

#include <optional>
#include <span>

#include "core/prelude.h"
#include "engine/audio/voice.h"

namespace Harlune {

struct ChannelGroup {
  std::string name;
};

// Plays one song at a time. Positions are milliseconds.
class FMODHelper {
 public:
  void Initialize();
  // Both release the current sound first, and give false for what is not audio.
  bool LoadSound(const std::string& clipPath, bool paused, bool isLoop);
  bool LoadSound(std::span<const char> bytes, bool paused, bool isLoop);
  void PlaySound(unsigned sample);
  void Resume(unsigned sample) { PlaySound(sample); }
  void SetPaused(bool paused);
  void Stop();
  void Release();
  void ChangeSpeed(float factor);
  void SetVolume(float volume);
  // Pauses once the end is near.
  bool IsEndSong();
  float CurrentSongPosition() const;
  const ChannelGroup* GetChannelGroup() const { return channelGroup ? &*channelGroup : nullptr; }
  const ClipRef& Sound() const { return sound; }

  unsigned SoundLength = 0;
  bool IsPlaying = false;

 private:
  void Seek(unsigned milliseconds);

  std::optional<ChannelGroup> channelGroup;
  std::optional<Voice> channel;
  ClipRef sound;
};

}  // namespace Harlune
