#include "audio/clip_sound_manager.h"

#include "audio/song_files.h"
#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/util/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace Harlune {
namespace {

// Where SoundManager keeps a song that it downloaded, in the data folder, for either mode.
std::string DownloadedFile(const SongDataModel& song, const char* extension) {
  return std::string(ClipSoundManager::MUSIC_PATH) + "/" + song.SongNameDownload + extension;
}

}  // namespace

void ClipSoundManager::LoadSongMode(const SongDataModel& songData, GameMode mode) {
  StopSong();
  ForgetDownload();
  LoadSong(songData, mode);
  LoadSongDataMode(songData, mode);
}

void ClipSoundManager::LoadSong(const SongDataModel& songData, GameMode mode) {
  const char* pattern = mode == GameMode::Pawkeys ? MUSIC_CLIP_PATH : YB_MUSIC_CLIP_PATH;
  if (songData.IsLocal) {
    m_songClip = Resources::GetClip(ReplaceAll(pattern, SONG_NAME_REPLACEMENT, songData.SongNameDownload));
  } else {
    const auto bytes = DataFolder::Read(DownloadedFile(songData, SoundManager::SONG_EXTENSION));
    m_songClip = bytes ? Clip::FromBytes(songData.SongNameDownload, *bytes) : nullptr;  // none for what is not audio
  }
}

void ClipSoundManager::LoadSongDataMode(const SongDataModel& songData, GameMode mode) {
  const std::string folder = mode == GameMode::Pawkeys ? MUSIC_PATH : YB_MUSIC_PATH;
  if (songData.IsLocal) {
    m_songDataString = LoadBuiltInChart(folder + "/" + songData.SongNameDownload);
  } else {
    const auto downloaded = ReadDownloadedChart(DownloadedFile(songData, SONG_DATA_EXTENSION));
    m_songDataString = downloaded && IsChartRecord(*downloaded) ? *downloaded : "";
  }
}

void ClipSoundManager::DownloadSong(SongRef songData) {
  ForgetDownload();
  m_songDownloading = songData;
  RegisterListener(*this, HLEventID::LoadSongSuccess, &ClipSoundManager::OnSongDownloaded);
  SoundManager& sound = SoundManager::Instance();
  sound.CurrentDownloadProcess = 0;  // not what is left of an earlier download
  sound.LoadSongMode(std::move(songData));
}

void ClipSoundManager::ForgetDownload() {
  if (std::exchange(m_songDownloading, nullptr)) {
    RemoveListener(*this, HLEventID::LoadSongSuccess, &ClipSoundManager::OnSongDownloaded);
  }
}

void ClipSoundManager::OnSongDownloaded(const EventParam&) {
  const SoundManager& sound = SoundManager::Instance();
  if (!m_songDownloading || sound.CurrentSongLoaded() != m_songDownloading->ID) return;
  ForgetDownload();
  // The sound that SoundManager has checked, so that it is decoded once.
  m_songClip = sound.SongClip();
  m_songDataString = sound.SongDataString;
}

void ClipSoundManager::ListenSong(const SongDataModel& songData, GameMode mode) {
  ForgetPreview();
  LoadSong(songData, mode);
  PlaySong(0);
  if (m_songClip || songData.IsLocal) return;
  m_previewDownloading = std::make_shared<SongDataModel>(songData);
  RegisterListener(*this, HLEventID::LoadSongMP3Success, &ClipSoundManager::OnPreviewDownloaded);
  SoundManager::Instance().LoadSongMp3Mode(m_previewDownloading, nullptr, false, true);
}

void ClipSoundManager::ForgetPreview() {
  if (std::exchange(m_previewDownloading, nullptr)) {
    RemoveListener(*this, HLEventID::LoadSongMP3Success, &ClipSoundManager::OnPreviewDownloaded);
  }
}

void ClipSoundManager::OnPreviewDownloaded(const EventParam&) {
  const SoundManager& sound = SoundManager::Instance();
  if (!m_previewDownloading || sound.CurrentSongLoaded() != m_previewDownloading->ID) return;
  ForgetPreview();
  m_songClip = sound.SongClip();
  PlaySong(0);
}

void ClipSoundManager::StopSong() {
  ForgetPreview();  // a preview that was stopped does not start when its audio arrives
  m_audio->Stop();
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
