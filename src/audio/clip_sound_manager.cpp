/*
 * Loads a song's clip and chart for the two tile modes and plays the clip through one audio
 * source. Built-in songs come from the resources, others from files that SoundManager has stored.
 * What is absent is requested from SoundManager, and one awaited record holds the song, the event
 * and the step that follows. A new request replaces that record, so a late event for an earlier
 * song changes nothing here.
 */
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
  // A song stored as abc gives Music/abc.json for its chart, in Yumble too.
  return std::string(ClipSoundManager::MUSIC_PATH) + "/" + song.SongNameDownload + extension;
}

}  // namespace

void ClipSoundManager::LoadSongMode(const SongDataModel& songData, GameMode mode) {
  StopSong();
  // StopSong drops only an awaited preview; this drops an awaited full download too, which could
  // otherwise replace the song loaded next.
  ForgetAwaited();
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
    // Anything that is not a chart counts as absent, so HasSong stays false.
    m_songDataString = downloaded && IsChartRecord(*downloaded) ? *downloaded : "";
  }
  // Kept for LoadChartClip, because a preview replaces the clip but not the chart.
  m_chartSong = songData;
  m_chartMode = mode;
}

void ClipSoundManager::DownloadSong(SongRef songData) {
  // Listens before asking, since SoundManager can post the event during the call when the files
  // are already stored.
  Await(songData, HLEventID::LoadSongSuccess, [this, id = songData->ID] {
    const SoundManager& sound = SoundManager::Instance();
    m_songDataString = sound.SongDataSongID == id ? sound.SongDataString : "";
  });
  SoundManager& sound = SoundManager::Instance();
  sound.CurrentDownloadProcess = 0;  // not what is left of an earlier download
  sound.LoadSongMode(std::move(songData));
}

void ClipSoundManager::ListenSong(const SongDataModel& songData, GameMode mode) {
  ForgetAwaited();
  LoadSong(songData, mode);
  // Runs even without a clip, so the source lets go of the song it had before.
  PlaySong(0);
  if (m_songClip || songData.IsLocal) return;
  const auto song = std::make_shared<SongDataModel>(songData);
  Await(song, HLEventID::LoadSongMP3Success, [this] { PlaySong(0); });
  SoundManager::Instance().LoadSongMp3Mode(song, nullptr, false, true);
}

void ClipSoundManager::Await(SongRef song, HLEventID loaded, Action then) {
  ForgetAwaited();
  m_awaited = {std::move(song), loaded, std::move(then)};
  RegisterListener(*this, loaded, &ClipSoundManager::OnAwaitedLoaded);
}

void ClipSoundManager::ForgetAwaited() {
  if (!m_awaited.song) return;
  RemoveListener(*this, m_awaited.loaded, &ClipSoundManager::OnAwaitedLoaded);
  m_awaited = {};
}

void ClipSoundManager::OnAwaitedLoaded(const EventParam&) {
  const SoundManager& sound = SoundManager::Instance();
  // The event may concern another song; the wait then goes on.
  if (!m_awaited.song || sound.CurrentSongLoaded() != m_awaited.song->ID) return;
  // Taken out before ForgetAwaited clears the record, and run last so that it may start a new
  // wait.
  const Action then = std::exchange(m_awaited.then, nullptr);
  ForgetAwaited();
  m_songClip = sound.SongClip();  // the sound that SoundManager has checked, so that it is decoded once
  then();
}

void ClipSoundManager::StopSong() {
  // A preview that was stopped does not start when its audio arrives.
  if (m_awaited.loaded == HLEventID::LoadSongMP3Success) ForgetAwaited();
  m_audio->Stop();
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
  // A song that is already running keeps its position.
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

// With a latency of 0.05 and a time of 2, playback starts at 2.05 seconds.
void ClipSoundManager::Seek(float time) { m_audio->SetTime(m_musicLatency + time); }

}  // namespace Harlune
