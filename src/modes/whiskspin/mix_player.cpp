/*
 * Keeps a single player running by sharing a handle to the latest one, which PlayAlone stops
 * before taking its place.
 */
#include "modes/whiskspin/mix_player.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"

namespace Harlune::Whiskspin {

void MixPlayer::OnCreate() {
  RegisterListener(*this, PL_EventID::OnChangedMusicSetting, &MixPlayer::ApplyMusicSetting);
}

void MixPlayer::PlayAlone(ClipRef clip) {
  if (MixPlayer* other = s_latest->Get()) other->Stop();
  s_latest = *this;
  // Set before Play, so that a clip started with music off is never heard.
  ApplyMusicSetting();
  SetClip(std::move(clip));
  Play();
}

bool MixPlayer::IsAnyPlaying() {
  const MixPlayer* latest = s_latest->Get();
  return latest && latest->IsPlaying();
}

void MixPlayer::ApplyMusicSetting() { SetMute(!SoundManager::Instance().IsMusicOn()); }

}  // namespace Harlune::Whiskspin
