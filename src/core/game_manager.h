#pragma once

#include <map>

#include "core/events/event_handler.h"
#include "core/game_mode.h"
#include "core/records/music_dj_data_model.h"
#include "core/records/phase_data.h"
#include "core/records/remote_config_data_model.h"
#include "core/records/song_data_model.h"
#include "core/records/song_music_data_model.h"
#include "core/singleton_component.h"
#include "engine/audio/clip.h"

namespace Harlune {

// The hub of the game: its data, what is being played, and the ways into and out of the modes.
class GameManager : public SingletonComponent<GameManager> {
 public:
  static constexpr char DATA_EXTENSION[] = ".json";

  void Initialize();
  void InitializeBasic();

  // --- Remote configuration

  // A later update may replace the record: keep a RemoteConfigRef, not this reference.
  RemoteConfigDataModel& RemoteConfigData() { return *SharedRemoteConfigData(); }
  const RemoteConfigRef& SharedRemoteConfigData();
  void LoadLocalRemoteConfig();
  // Makes the record current and applies it; none stands for the local copy.
  void UpdateNewRemoteconfig(RemoteConfigRef newRemoteData, bool isSaveFile);
  void UpdateStorageURL();
  void LoadLocalizeSupport();
  void ChangeVibrationRemote() {}

  // --- Game data and catalogues

  void LoadGameDataVersion();
  void LoadListSongServers();
  void YB_LoadListSongServers();
  void LoadLocalListSong();
  std::string GetFileNameSpecificLocation(const std::string& fileName);
  std::string GetCountryCode() const;
  void DownloadGameDataVersion();
  // `onStored` runs once the new catalogue is on the disk and in force.
  bool CheckVersionToDownloadFile(const GameConfigVersion& newConfigVersion, Action onStored = nullptr);
  void DownloadSongServers(Action onStored = nullptr);
  const SongList& Music_GetListSong(GameMode mode) const;
  SongRef GetSongData(int songID) const;  // in the current mode's catalogue
  bool IsConnectionOnline() const;

  // --- Phases and mixes. What these point to is kept until the app ends.

  const Purrloop::PhaseData* CurrentPhase() const { return m_currentPhase; }
  // None for an unknown phase; the profile is left as it is.
  const Purrloop::PhaseData* FindPhase(int phase);
  // An unknown phase sends the player back to phase 1.
  const Purrloop::PhaseData* LoadPhase(int phase);
  void LoadCurrentPhase(int phase) { m_currentPhase = LoadPhase(phase); }
  void PlayPhase(int phase);
  const Whiskspin::MusicDJList& GetAllMusicDJs();  // empty when the resource is missing
  void PlayMusicDJ(const Whiskspin::MusicDJDataModel& musicDJ);
  ClipRef LoadMusicDJClip(const Whiskspin::MusicDJDataModel& musicDJ) const;
  const Whiskspin::MusicDJDataModel* CurrentMusicDJ() const { return m_currentMusicDJ; }
  const Whiskspin::MusicData* CurrentMusicDJData() const { return m_currentMusicDJData; }
  // The mixes to offer after a run.
  Whiskspin::MusicDJList GetListMusicResult(int count);

  // --- Songs

  const char* LastSongIDDefine() const;
  void PlaySongWithMode(SongRef songData);
  void PlayLastSongPlayed();
  void PlaySongTutorial();
  // The songs to offer after a run, those with the fewest stars first.
  SongList Music_GetListSongResult(const SongRef& currentSong, int count) const;
  SongList YB_Music_GetListSongResult(const SongRef& currentSong, int count) const;
  void PlaySong(SongRef songData, const std::string& songPlayType, const std::string& songMode);
  void PlaySong(int id, const std::string& songPlayType = "");
  void ListenLastSong();
  SongList GetRandomSongResult(int count) const;
  SongRef GetSongNextSong() const;
  // "Hot_51" by name or number; a part that names no tag ends the list.
  static std::vector<SongTag> ParseStringToListTag(const std::string& listString);

  // --- Scenes

  void ChangeSceneWithAds(int sceneID, const std::string& placement = "", float timeCountdown = 0);
  void ReloadGame();

  // --- The back key: a stack of actions, emptied by every scene load

  // AddButtonBackAction({*this, &MyScene::OnButtonHome})
  void AddButtonBackAction(EventHandler action);
  void RemoveButtonBackAction(const EventHandler& action);
  void RemoveButtonBackAction();  // the top one
  void ClearButtonBackAction() { m_executionQueue.clear(); }
  void ExcuteButtonBackAction();
  void ButtonBackControl();
  void ResetActionChangeScene(int scene);

  // --- Vibration

  void GetCurrentVibrationSetting();
  bool IsVibration() const { return m_isVibration; }
  void OnTriggerVibration() const;
  bool ChangeViabrtionSetting();

  GameMode Mode = GameMode::Purrloopmix;
  SongRef CurrentSong;
  int Song_CurrentStar = 0;
  SongMusicDataModel CurrentSongMusicData;
  bool IsFirstTime = false;
  bool IsFirstUserStart = false;
  ListSongServersConfig ListSong;  // Pawkeys
  ListSongServersConfig YB_ListSong;

  static inline AppValue<bool> IsPlayingTutorialSong;
  // The loop clock of Purrloop and Veerway: its length and its position, in seconds.
  static inline AppValue<float> MusicLength;
  static inline AppValue<float> RefreshTimer;

 private:
  void OnUpdate() override { ButtonBackControl(); }
  void StartInputSettings();
  const ListSongServersConfig& CatalogueOf(GameMode mode) const;
  // `use` gets the body of a successful answer, of at most `maxBytes`, from the first storage address.
  void FetchGameData(const std::string& fileName, std::size_t maxBytes, std::function<void(const std::string&)> use);

  RemoteConfigRef m_remoteConfigData;
  std::string m_urlStorage;
  LocalizeSupport m_localizeSupport;
  bool m_isNewerConfigInAPK = false;  // the built-in catalogue comes before a downloaded one
  GameConfigVersion m_gameDataVersion;

  std::map<std::string, Purrloop::PhaseData> m_phases;  // by resource path
  std::map<std::string, Whiskspin::MusicData> m_timelines;
  std::vector<Whiskspin::MusicDJDataModel> m_mixes;
  Whiskspin::MusicDJList m_allMusicDJs;
  const Purrloop::PhaseData* m_currentPhase = nullptr;
  const Whiskspin::MusicDJDataModel* m_currentMusicDJ = nullptr;
  const Whiskspin::MusicData* m_currentMusicDJData = nullptr;

  std::vector<EventHandler> m_executionQueue;
  bool m_isVibration = false;
};

}  // namespace Harlune
