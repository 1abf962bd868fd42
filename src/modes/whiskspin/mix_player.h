#pragma once

#include "core/prelude.h"
#include "engine/audio/voice.h"

namespace Harlune::Whiskspin {

// Plays a mix or a preview. Only one of them plays at a time, and with the music setting off it runs unheard.
class MixPlayer : public AudioSource {
 public:
  // From the clip's start, stopping whichever played before.
  void PlayAlone(ClipRef clip);
  static bool IsAnyPlaying();

 private:
  void OnCreate() override;
  void ApplyMusicSetting();

  static inline AppValue<Handle<MixPlayer>> s_latest;
};

}  // namespace Harlune::Whiskspin
