#include "audio/clip_sound_manager.h"

#include "audio/built_in_chart.h"
#include "audio/sound_manager.h"
#include "core/util/strings.h"

namespace Harlune {

void ClipSoundManager::LoadSongMode(const SongDataModel& songData, GameMode mode) {
  StopSong();
  LoadSong(songData, mode);
  LoadSongDataMode(songData, mode);
}

void ClipSoundManager::LoadSong(const SongDataModel& songData, GameMode mode) {
  const char* pattern = mode == GameMode::Pawkeys ? MUSIC_CLIP_PATH : YB_MUSIC_CLIP_PATH;
  m_songClip = Resources::GetClip(ReplaceAll(pattern, SONG_NAME_REPLACEMENT, songData.SongNameDownload));
}

void ClipSoundManager::LoadSongDataMode(const SongDataModel& songData, GameMode mode) {
  const std::string folder = mode == GameMode::Pawkeys ? MUSIC_PATH : YB_MUSIC_PATH;
  m_songDataString = LoadBuiltInChart(folder + "/" + songData.SongNameDownload);
  m_chartSong = songData;
  m_chartMode = mode;
}

void ClipSoundManager::ListenSong(const SongDataModel& songData, GameMode mode) {
  LoadSong(songData, mode);
  PlaySong(0);
}

void ClipSoundManager::LoadChartClip() {
  if (m_chartSong) LoadSong(*m_chartSong, m_chartMode);
}

void ClipSoundManager::PlaySong(float time) {
  m_audio->SetClip(m_songClip);
  m_audio->SetVolume(SoundManager::Instance().IsMusicOn() ? 1 : 0);
  m_audio->Play();
  Seek(time);
}

void ClipSoundManager::ResumeSong(float time) {
  if (m_audio->IsPlaying()) return;
  m_audio->UnPause();
  Seek(time);
}

void ClipSoundManager::SetPauseSong(bool isPause) {
  if (isPause) {
    m_audio->Pause();
  } else {
    m_audio->UnPause();
  }
}

void ClipSoundManager::Seek(float time) { m_audio->SetTime(m_musicLatency + time); }

}  // namespace Harlune
