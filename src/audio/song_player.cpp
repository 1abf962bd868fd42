// SoundManager: loading, downloading and playing songs.

#include "audio/song_files.h"
#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/hl_player_prefs_define.h"
#include "core/storage/storage_manager.h"
#include "core/util/list_extension.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace Harlune {

// --- Loading

void SoundManager::LoadSong(SongRef songData, ProgressAction onDownloadProgress) {
  // Audio and chart become ready separately and in either order. Both flags start out false so
  // that a half left from an earlier load cannot complete this one.
  m_isLoadSongMp3Success = m_isLoadSongDataSuccess = false;
  LoadSongMp3(songData, std::move(onDownloadProgress), true);
  LoadSongData(std::move(songData));
}

void SoundManager::LoadSongMode(SongRef songData, ProgressAction onDownloadProgress) {
  // Ends the preview before loading, because LoadSongMp3Mode asks whether a preview is on as soon
  // as the audio is ready.
  StopSongListening();
  m_isLoadSongMp3Success = m_isLoadSongDataSuccess = false;
  LoadSongMp3Mode(songData, std::move(onDownloadProgress), true, false);
  LoadSongDataMode(std::move(songData));
}

void SoundManager::LoadSongMp3(SongRef songData, ProgressAction onDownloadProgress, bool reset) {
  // Runs after a download and takes the same path again, this time finding the file stored. It
  // passes no reset, so a song that has become current meanwhile is not stopped.
  const auto again = [this, songData] { LoadSongMp3(songData, nullptr, false); };
  if (songData->ID == m_currentSongLoaded) {
    if (reset) StopSong();
  } else if (!OpenAudio(*songData, std::move(onDownloadProgress), true, again)) {
    return;
  }
  MarkAudioReady(songData->ID);
  ReportAudioReady();
}

void SoundManager::LoadSongMp3Mode(SongRef songData, ProgressAction onDownloadProgress, bool reset, bool isLoop) {
  const auto again = [=, this] { LoadSongMp3Mode(songData, nullptr, reset, isLoop); };
  if (songData->ID == m_currentSongLoaded && reset) StopSong();
  // Opens the audio even when this song is already loaded, unlike LoadSongMp3, so that the
  // requested looping takes effect.
  if (!OpenAudio(*songData, std::move(onDownloadProgress), isLoop, again)) return;
  MarkAudioReady(songData->ID);
  // A preview starts before the event goes out, so listeners find it already playing.
  CheckToPlayListeningSong();
  ReportAudioReady();
}

bool SoundManager::OpenAudio(const SongDataModel& song, ProgressAction onDownloadProgress, bool isLoop, Action again) {
  Initialize();
  m_songWanted = song.ID;
  // No song counts as loaded until the new one opens, so a failed load does not leave the previous
  // ID behind.
  m_currentSongLoaded = -1;
  m_isLoadSongMp3Success = false;
  const std::string base = m_musicPath + "/" + song.SongNameDownload;
  const std::string fileName = base + SONG_EXTENSION;
  if (song.IsLocal) {
    // A song of the tile modes ships once, as their clip.
    const auto bytes = Resources::Bytes(Resources::Has(fileName) ? fileName : base + "_clip" + SONG_EXTENSION);
    // A built-in song whose resource is absent or does not decode goes on to the data folder, and
    // from there to a download.
    if (bytes && m_fmodHelper.LoadSound(std::span(*bytes), true, isLoop)) return true;
  }
  // Without this check a damaged file would be fetched, refused and fetched again for as long as
  // the song is asked for.
  if (m_refusedFiles.contains(fileName)) {
    ReportFailure(DownloadFailure::Refused);
    return false;
  }
  if (!DataFolder::Exists(fileName)) {
    DownloadAudio(song.ID, fileName, std::move(onDownloadProgress), std::move(again));
    // False here means not yet: the outcome comes later, through the retry or LoadSongFailed.
    return false;
  }
  if (m_fmodHelper.LoadSound(*DataFolder::PathOf(fileName), true, isLoop)) return true;
  Refuse(fileName);
  ReportFailure(DownloadFailure::Refused);
  return false;
}

void SoundManager::DownloadAudio(int songID, const std::string& fileName, ProgressAction onDownloadProgress,
                                 Action again) {
  // A second request for the same song joins the running download. Its own progress action and
  // retry are dropped, and those of the first request serve both.
  if (IsDownloadSong(songID)) return;
  m_listSongDownloading.push_back(songID);
  PostEvent(*this, HLEventID::LoadSongDownloadStart);
  // Only a caller without a progress action of its own gets the shared CurrentDownloadProcess
  // updated.
  if (!onDownloadProgress) {
    CurrentDownloadProcess = 0;
    onDownloadProgress = Bind(*this, [this](float fraction) { CurrentDownloadProcess = fraction; });
  }
  const auto endWith = [this, songID](Action next) {
    return Bind(*this, [this, songID, next = std::move(next)] {
      // Leaves the list before the next step runs, since that step may need to download this song
      // again and would be turned away while the ID is listed.
      std::erase(m_listSongDownloading, songID);
      next();
    });
  };
  StorageManager::Instance().DownloadFile(fileName, false, endWith(WhenWanted(songID, std::move(again))),
                                          endWith(FailWhenWanted(songID, fileName)), std::move(onDownloadProgress),
                                          true);
}

Action SoundManager::WhenWanted(int songID, Action next) {
  return Bind(*this, [this, songID, next = std::move(next)] {
    // If song 7 is requested while song 5 downloads, the end of 5 finds 7 wanted and does nothing
    // more.
    if (songID == m_songWanted) next();  // a song asked for since then is not to be replaced or failed
  });
}

Action SoundManager::FailWhenWanted(int songID, const std::string& fileName) {
  return Bind(*this, [this, songID, fileName] {
    const DownloadFailure failure = StorageManager::Instance().LastFailure();
    // Remembered even when the song is no longer wanted, so that a later request does not fetch
    // the file again in this run.
    if (failure == DownloadFailure::Refused) Refuse(fileName);  // whoever asked for it
    if (songID == m_songWanted) ReportFailure(failure);
  });
}

bool SoundManager::IsDownloadSong(int songID) const { return Contains(m_listSongDownloading, songID); }

void SoundManager::LoadSongData(SongRef songData) {
  Initialize();
  const auto builtIn =
      songData->IsLocal ? Resources::Text(m_musicPath + "/" + songData->SongNameDownload) : std::nullopt;
  // The built-in text is used as stored here, while LoadSongDataMode reads it through
  // LoadBuiltInChart, which also decrypts.
  OpenChart(*songData, builtIn, [this, songData] { LoadSongData(songData); });
}

void SoundManager::LoadSongDataMode(SongRef songData) {
  Initialize();
  const std::string builtIn = songData->IsLocal ? LoadBuiltInChart(m_musicPath + "/" + songData->SongNameDownload) : "";
  // An empty text means that no chart is built in, and sends OpenChart on to the data folder.
  OpenChart(*songData, builtIn.empty() ? std::nullopt : std::optional(builtIn),
            [this, songData] { LoadSongDataMode(songData); });
}

void SoundManager::OpenChart(const SongDataModel& song, std::optional<std::string> builtIn, Action again) {
  const std::string fileName = m_musicPath + "/" + song.SongNameDownload + SONG_DATA_EXTENSION;
  m_songWanted = song.ID;
  SongDataString.clear();
  // With -1 here, CheckLoadSong cannot pair an old chart with new audio while this chart is still
  // on its way.
  SongDataSongID = -1;
  // A built-in chart is taken as it is; only a stored download has to pass IsChartRecord.
  if (builtIn) {
    SongDataString = std::move(*builtIn);
  } else if (m_refusedFiles.contains(fileName)) {
    return ReportFailure(DownloadFailure::Refused);
  } else if (auto stored = ReadDownloadedChart(fileName)) {
    if (!IsChartRecord(*stored)) {
      Refuse(fileName);
      return ReportFailure(DownloadFailure::Refused);
    }
    SongDataString = std::move(*stored);
  } else {
    // The retry calls the loading method again, which then reads the stored file. Chart downloads
    // are not listed in m_listSongDownloading.
    return StorageManager::Instance().DownloadFile(fileName, false, WhenWanted(song.ID, std::move(again)),
                                                   FailWhenWanted(song.ID, fileName));
  }
  SongDataSongID = song.ID;
  m_isLoadSongDataSuccess = true;
  CheckLoadSong();
}

void SoundManager::MarkAudioReady(int songID) {
  m_isLoadSongMp3Success = true;
  m_currentSongLoaded = songID;
}

void SoundManager::ReportAudioReady() {
  // Goes out before CheckLoadSong, so listeners hear of the audio before they hear of the whole
  // song.
  PostEvent(*this, HLEventID::LoadSongMP3Success);
  CheckLoadSong();
}

void SoundManager::Refuse(const std::string& fileName) {
  DataFolder::Remove(fileName);  // a later run fetches it again
  m_refusedFiles.insert(fileName);
}

void SoundManager::ReportFailure(DownloadFailure failure) {
  // Set before the event, so that a listener can already read the reason.
  m_lastLoadFailure = failure;
  PostEvent(*this, HLEventID::LoadSongFailed);
}

void SoundManager::CheckLoadSong() {
  // The IDs must agree as well: audio of song 7 with the chart of song 5 is not a loaded song.
  if (!m_isLoadSongMp3Success || !m_isLoadSongDataSuccess || SongDataSongID != m_currentSongLoaded) return;
  // Cleared so that one load posts one success. IsPlayingSong needs the audio flag too, and so
  // gives false until audio is marked ready again.
  m_isLoadSongMp3Success = m_isLoadSongDataSuccess = false;
  // From milliseconds to seconds: 183500 becomes 183.5.
  SoundLength = static_cast<float>(m_fmodHelper.SoundLength) / 1000;
  PostEvent(*this, HLEventID::LoadSongSuccess);
}

// --- Playing

bool SoundManager::IsPlayingSong(int songID) const {
  return songID == m_currentSongLoaded && m_fmodHelper.IsPlaying && m_isLoadSongMp3Success;
}

void SoundManager::PlaySong(float time) {
  constexpr float kLatestStart = 1e6f;  // seconds; still fits the player's milliseconds
  const float start = m_musicLatency + time;
  m_fmodHelper.SetVolume(m_isMusicOn ? 1 : 0);
  // A time of 2 with a latency of 0.05 starts at 2050 ms. A negative sum starts at 0, since
  // converting it to unsigned would not be defined.
  m_fmodHelper.PlaySound(start > 0 ? static_cast<unsigned>(std::lround(std::min(start, kLatestStart) * 1000)) : 0);
}

void SoundManager::StopSong() {
  // Stopping can be the first call made on the manager, so it also makes sure the player is set
  // up.
  Initialize();
  m_fmodHelper.Stop();
}

void SoundManager::UpdateMusicLatency() {
  m_musicLatency = GameManager::Instance().RemoteConfigData().MusicTimeLatency;
}

// --- The preview

void SoundManager::LoadSongListening(SongRef songData, ProgressAction onDownloadProgress, bool forcePlay) {
  if (!IsPlayingSong(songData->ID)) return LoadSongMp3(std::move(songData), std::move(onDownloadProgress), false);
  // Asking again for a song that is playing works as a switch: forced it starts over, otherwise it
  // stops. The event follows in both cases.
  forcePlay ? PlaySong(0) : StopSong();
  PostEvent(*this, HLEventID::LoadSongMP3Success);
}

void SoundManager::LoadSongListeningPawtune(SongRef songData, ProgressAction onDownloadProgress, bool /*forcePlay*/) {
  // Both are set before loading, because stored audio can be ready within the call and
  // CheckToPlayListeningSong then reads them.
  m_isListening = true;
  m_lastSongListeningID = songData->ID;
  if (!IsPlayingSong(songData->ID))
    return LoadSongMp3Mode(std::move(songData), std::move(onDownloadProgress), false, true);
  PlaySong(0);  // a preview that is asked for again starts over, forced or not
  PostEvent(*this, HLEventID::LoadSongMP3Success);
}

void SoundManager::PlaySongListen() {
  // Leaves a running sound alone, and does nothing while the audio is still being fetched.
  if (!m_fmodHelper.IsPlaying && m_isLoadSongMp3Success) PlaySong(0);
}

void SoundManager::ListenLastSong(bool isForce) {
  const int id = Prefs::GetInt(HLPlayerPrefsDefine::LAST_SONG_ID, HLGameConfig::Instance().FirstSongID);
  // Stores the new ID while comparing the old one, so a second call for the same song does nothing
  // unless forced.
  if (std::exchange(m_lastSongListeningID, id) == id && !isForce) return;
  // An ID for which GetSongData gives no song starts no preview.
  if (SongRef song = GameManager::Instance().GetSongData(id)) LoadSongListeningPawtune(std::move(song), nullptr, false);
}

void SoundManager::CheckToPlayListeningSong() {
  if (IsListeningSong(m_lastSongListeningID)) PlaySongListen();
}

void SoundManager::StopSongListening() {
  // The flag is cleared as well as the sound, so audio that arrives later finds no preview
  // switched on.
  m_isListening = false;
  StopSong();
}

}  // namespace Harlune
