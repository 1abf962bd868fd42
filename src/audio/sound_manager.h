#pragma once

#include <map>
#include <set>

#include "audio/fmod_helper.h"
#include "core/records/song_data_model.h"
#include "core/singleton_component.h"
#include "core/storage/storage_controller.h"

namespace Harlune {

// The music and sound settings, the sound effects, and the player of songs that may have to be downloaded.
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  static constexpr char BUTTON_SOUND[] = "event:/Master/button_sound";
  static constexpr char HAND_CLAP[] = "event:/SoundFX/handclap";
  static constexpr char ERROR_PIANO[] = "event:/SoundFX/error_piano";
  static constexpr char PT_STAR[] = "event:/MiniGame/pt_star_";  // + the star's number
  static constexpr char PT_STAR_TAKE[] = "event:/MiniGame/pt_star_take";
  static constexpr char YB_TAKENOTE[] = "event:/Yumble/eat_";  // + 1 to 4
  static constexpr char YB_TAKE_FULL[] = "event:/Yumble/eat_full";
  static constexpr char YB_MEOW_END[] = "event:/Yumble/meow_end";
  static constexpr char VEY_VEERWAY_VOICE[] = "event:/SoundFX/VeerwayVoice";
  static constexpr char SONG_EXTENSION[] = ".ogg";
  static constexpr char SONG_DATA_EXTENSION[] = ".json";

  void Initialize();

  // --- Settings

  bool IsMusicOn() const { return m_isMusicOn; }
  bool IsSoundOn() const { return m_isSoundOn; }
  // Both toggle, and give the new state.
  bool ChangeMusicSetting();
  bool ChangeSoundSetting();

  // --- Effects

  void PlaySound(const std::string& path, bool forceSound = false);
  void PlayButtonSound() { PlaySound(BUTTON_SOUND); }
  void PreloadBank(const std::string& bankName);

  // --- Event instances, kept by path until they are stopped

  void PlaySoundInstance(const std::string& soundPath, bool forceSound = false);
  void PlayInstrument(const std::string& path);                  // it runs silently
  void PauseInstrument(const std::string& path, bool isPaused);  // by volume, so that it stays in time
  void StopInstrument(const std::string& path) { StopSound(path); }
  void StopSound(const std::string& path) { m_dicEventInstance.erase(path); }
  void PauseSoundInstance(const std::string& path, bool isPaused);
  float GetTimelinePosition(const std::string& path) const;                   // seconds; 0 without an instance
  std::optional<int> GetSoundDuration(const std::string& soundPath) const;    // milliseconds
  std::optional<float> GetLengthOfSound(const std::string& soundPath) const;  // seconds; 0 without an instance

  // --- Hooks for platforms that share their audio session

  void SetAudioSession() {}
  void IOSFixInterruptSound() {}
  void IOSPauseMusicBackground() {}
  void IOSResumeMusicBackground() {}
  bool IsBluethoothConnected() const { return false; }

  // --- Loading songs. The outcome is posted as LoadSongSuccess or LoadSongFailed.

  void LoadSong(SongRef songData, ProgressAction onDownloadProgress = nullptr);
  void LoadSongMp3(SongRef songData, ProgressAction onDownloadProgress, bool reset);
  void LoadSongData(SongRef songData);
  // These always reload, and also read encrypted built-in charts.
  void LoadSongMode(SongRef songData, ProgressAction onDownloadProgress = nullptr);
  void LoadSongMp3Mode(SongRef songData, ProgressAction onDownloadProgress, bool reset, bool isLoop);
  void LoadSongDataMode(SongRef songData);
  void CheckLoadSong();
  void SetupPath();
  bool IsDownloadSong(int songID) const;
  int CurrentSongLoaded() const { return m_currentSongLoaded; }
  // Why the latest LoadSongFailed was posted.
  DownloadFailure LastLoadFailure() const { return m_lastLoadFailure; }
  const ClipRef& SongClip() const { return m_fmodHelper.Sound(); }

  // --- Playing songs. Times are seconds.

  bool IsPlayingSong(int songID) const;
  void PlaySong(float time);
  void ResumeSong(float time) { PlaySong(time); }
  void StopSong();
  void SetPauseSong(bool isPause) { m_fmodHelper.SetPaused(isPause); }
  void ChangeSpeed(float pitch) { m_fmodHelper.ChangeSpeed(pitch); }
  const ChannelGroup* GetChannelGroup() const { return m_fmodHelper.GetChannelGroup(); }
  float GetCurrentSongTime() const { return m_fmodHelper.CurrentSongPosition() / 1000; }
  void UpdateMusicLatency();

  // --- The preview, which needs the audio only

  void LoadSongListening(SongRef songData, ProgressAction onDownloadProgress, bool forcePlay);
  void LoadSongListeningPawtune(SongRef songData, ProgressAction onDownloadProgress, bool forcePlay);
  void PlaySongListen();
  void ListenLastSong(bool isForce);
  void CheckToPlayListeningSong();
  bool IsListeningSong(int songID) const { return m_isListening && songID == m_currentSongLoaded; }
  void StopSongListening();

  static inline AppValue<std::string> SONG_MP3_PATH;  // the folder of downloaded songs
  std::string SongDataString;                         // the chart
  int SongDataSongID = -1;                            // whose chart that is
  float SoundLength = 0;                              // seconds
  float CurrentDownloadProcess = 0;                   // 0 to 1, for a download without a progress action

 private:
  void InitSingleton() override;
  void OnStart() override { Initialize(); }
  Voice* KeptInstance(const std::string& path) const;

  // False when the audio is not in the player: it has failed, or `again` will run once it is downloaded.
  bool OpenAudio(const SongDataModel& song, ProgressAction onDownloadProgress, bool isLoop, Action again);
  void DownloadAudio(int songID, const std::string& fileName, ProgressAction onDownloadProgress, Action again);
  void OpenChart(const SongDataModel& song, std::optional<std::string> builtIn, Action again);
  // The download's outcome, for the song last asked for only.
  Action WhenWanted(int songID, Action next);
  Action FailWhenWanted(int songID, const std::string& fileName);
  void MarkAudioReady(int songID);
  void ReportAudioReady();
  // A file that was refused is not downloaded again while the game runs.
  void Refuse(const std::string& fileName);
  void ReportFailure(DownloadFailure failure);

  bool m_isInit = false;
  bool m_isMusicOn = true;
  bool m_isSoundOn = true;
  std::map<std::string, std::unique_ptr<Voice>> m_dicEventInstance;

  FMODHelper m_fmodHelper;
  std::string m_musicPath;       // below the resources, the storage address and the data folder alike
  std::string m_musicPathLocal;  // the full path of the last of these
  int m_currentSongLoaded = -1;
  int m_songWanted = -1;  // the last song whose audio or chart was asked for
  DownloadFailure m_lastLoadFailure = DownloadFailure::Connection;
  std::set<std::string> m_refusedFiles;
  bool m_isLoadSongMp3Success = false;
  bool m_isLoadSongDataSuccess = false;
  std::vector<int> m_listSongDownloading;
  bool m_isListening = false;
  int m_lastSongListeningID = -1;
  float m_musicLatency = 0;  // seconds added to every start position
};

}  // namespace Harlune
