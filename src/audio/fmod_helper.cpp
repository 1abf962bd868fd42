/*
 * Decodes a song into a clip and plays it on a single voice, which exists only while a sound is
 * loaded; without it the controls do nothing. Callers use milliseconds and the voice uses seconds,
 * so both directions are converted here. IsPlaying records what was asked for and stays true when
 * the voice runs out, until IsEndSong is polled.
 */
#include "audio/fmod_helper.h"

#include "engine/storage/files.h"

namespace Harlune {
namespace {

// For a song of 180000 ms, IsEndSong turns true once the position is past 179800.
constexpr float kEndMargin = 200;  // milliseconds

}  // namespace

void FMODHelper::Initialize() { channelGroup = {"UploaderPlayback"}; }

bool FMODHelper::LoadSound(const std::string& clipPath, bool paused, bool isLoop) {
  // A file that cannot be read becomes empty bytes and takes the same path as damaged audio.
  const std::string bytes = Files::Read(clipPath).value_or("");
  return LoadSound(std::span(bytes), paused, isLoop);
}

bool FMODHelper::LoadSound(std::span<const char> bytes, bool paused, bool isLoop) {
  channel.reset();
  sound = Clip::FromBytes("Song", {bytes.begin(), bytes.end()});
  // Multiplies before dividing to keep the milliseconds: 441000 frames at 44100 per second give
  // 10000.
  SoundLength = sound ? static_cast<unsigned>(sound->frames * 1000 / sound->rate) : 0;
  if (sound) {
    channel.emplace();
    channel->SetClip(sound);
    channel->SetLoop(isLoop);
    channel->Play();
  }
  SetPaused(paused);
  return sound != nullptr;
}

void FMODHelper::PlaySound(unsigned sample) {
  Seek(sample);
  SetPaused(false);
}

void FMODHelper::SetPaused(bool paused) {
  IsPlaying = channel && !paused;
  if (IsPlaying) {
    channel->UnPause();
  } else if (channel) {
    channel->Pause();
  }
}

void FMODHelper::Stop() {
  Seek(0);
  SetPaused(true);
}

void FMODHelper::Release() {
  channel.reset();
  sound.reset();
  channelGroup.reset();
  IsPlaying = false;
}

void FMODHelper::ChangeSpeed(float factor) {
  if (channel) channel->SetPitch(factor);
}

void FMODHelper::SetVolume(float volume) {
  if (channel) channel->SetVolume(volume);
}

bool FMODHelper::IsEndSong() {
  if (!channel || static_cast<float>(SoundLength) - CurrentSongPosition() >= kEndMargin) return false;
  SetPaused(true);
  return true;
}

float FMODHelper::CurrentSongPosition() const {
  if (!channel) return 0;
  // A voice that is neither playing nor paused has finished, so the full length is reported for
  // it.
  const bool ranOut = !channel->IsPlaying() && !channel->IsPaused();
  return ranOut ? static_cast<float>(SoundLength) : channel->Time() * 1000;
}

void FMODHelper::Seek(unsigned milliseconds) {
  if (!channel) return;
  channel->Play();  // it may have run out
  channel->SetTime(static_cast<float>(milliseconds) / 1000);
}

}  // namespace Harlune
