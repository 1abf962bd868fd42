#pragma once

#include <optional>

#include "core/events/event_handler.h"
#include "core/events/event_ids.h"
#include "core/game_mode.h"
#include "core/records/song_data_model.h"
#include "core/singleton_component.h"
#include "engine/audio/voice.h"

namespace Harlune {

// Plays the song of Pawkeys or Yumble, and holds its chart. Times are seconds. A song that is not built in comes from
// the data folder, where SoundManager downloads it.
class ClipSoundManager : public SingletonComponent<ClipSoundManager> {
 public:
  static constexpr char SONG_DATA_EXTENSION[] = ".json";
  static constexpr char MUSIC_PATH[] = "Music";
  static constexpr char YB_MUSIC_PATH[] = "YumbleMusic";
  static constexpr char MUSIC_CLIP_PATH[] = "Music/{songname}_clip";
  static constexpr char YB_MUSIC_CLIP_PATH[] = "YumbleMusic/{songname}_clip";
  static constexpr char SONG_NAME_REPLACEMENT[] = "{songname}";

  // Stops, and loads the clip and the chart from the resources or the data folder.
  void LoadSongMode(const SongDataModel& songData, GameMode mode);
  void LoadSong(const SongDataModel& songData, GameMode mode);
  void LoadSongDataMode(const SongDataModel& songData, GameMode mode);
  // Both parts of the song are here.
  bool HasSong() const { return m_songClip && !m_songDataString.empty(); }
  // A loading action: fetches what the song lacks through SoundManager, which posts LoadSongSuccess or LoadSongFailed,
  // and takes the song from it.
  void DownloadSong(SongRef songData);
  // Plays the song as a preview; the chart stays. Audio that is not here yet plays once it has been downloaded.
  void ListenSong(const SongDataModel& songData, GameMode mode);
  // Loads the clip of the chart again, after a preview.
  void LoadChartClip();

  // With the music off it runs silently, so that the game stays in time.
  void PlaySong(float time);
  void ResumeSong(float time);
  void SetPauseSong(bool isPause);
  void StopSong();
  void ChangeSpeed(float pitch) { m_audio->SetPitch(pitch); }
  void UpdateMusicLatency(float newMusicLatency) { m_musicLatency = newMusicLatency; }

  const std::string& SongDataString() const { return m_songDataString; }  // empty for a song without a chart
  const ClipRef& SongClip() const { return m_songClip; }
  const AudioSource& Audio() const { return *m_audio; }
  float MusicLatency() const { return m_musicLatency; }

 private:
  void InitSingleton() override { m_audio = &GetObject().Add<AudioSource>(); }
  void Seek(float time);
  // Takes the song's sound from SoundManager once it posts `loaded` for it, then runs `then`.
  void Await(SongRef song, HLEventID loaded, Action then);
  void ForgetAwaited();
  void OnAwaitedLoaded(const EventParam& sender);

  AudioSource* m_audio = nullptr;
  float m_musicLatency = 0;  // added to every start position
  ClipRef m_songClip;
  std::string m_songDataString;
  std::optional<SongDataModel> m_chartSong;  // whose chart that is
  GameMode m_chartMode{};
  struct Awaited {
    SongRef song;
    HLEventID loaded{};
    Action then;
  } m_awaited;
};

}  // namespace Harlune
