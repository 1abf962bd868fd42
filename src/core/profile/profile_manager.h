#pragma once

#include <mutex>
#include <optional>

#include "core/events/event_handler.h"
#include "core/records/phase_data.h"
#include "core/records/song_data_model.h"
#include "core/records/user_data_model.h"
#include "core/singleton_component.h"

namespace Harlune {

inline namespace Ads {
struct HLAdInfo;
}

// Owns the player's profile and its save file.
class ProfileManager : public SingletonComponent<ProfileManager> {
 public:
  static constexpr char LOG_TAG[] = "[ProfileManager] ";
  static constexpr float MIN_TIME_SAVE = 0.2f;  // seconds of game time between two writes
  // Sources of coins.
  static constexpr char CURRENCY_ADS[] = "ads";
  static constexpr char CURRENCY_LEVEL[] = "level";
  static constexpr char CURRENCY_ACHIEVEMENT[] = "achievement";

  void Initialize();

  // --- The save file

  void LoadUserData();
  void CreateNewUserData();
  // Writes a moment later, so that a burst of changes is written once. In the Purrloop scene only when forced.
  // Whatever is still unsaved is written when the app pauses or quits.
  void SaveLocalUserData(bool forceSave = false);
  // Writes at once, whatever the scene and the last write's time, off the main thread. `done` learns on the main
  // thread whether the file holds the profile as it is now.
  void SaveNow(std::function<void(bool)> done = nullptr);
  void SyncData(UserDataModel userData, bool isReloadGame);
  void OnSignOutFirebase(const EventParam& sender = {});

  // --- Days

  int CountDayPlayGame();        // whole days since the first start
  int CountRealDayPlayedGame();  // days on which the game was played

  // --- Ownership

  bool IsOwnSong(const SongDataModel& /*songData*/) const { return true; }
  bool YB_IsOwnSong(const SongDataModel& /*songData*/) const { return true; }
  bool IsThemeOwned(int /*id*/) const { return true; }
  void UnlockTheme(int id);
  bool IsOwnedInstrument(const Purrloop::InstrumentData& instrument) const;
  void UnlockNewInstrument(const std::string& id);  // the instrument's name
  bool IsOwnedMusicDJ(const Whiskspin::MusicDJDataModel& musicDJ) const;
  void UnlockMusicDJ(const Whiskspin::MusicDJDataModel& musicDJ);

  // --- Stars and results

  int Music_GetStarTaked(int songID) const;
  int YB_Music_GetStarTaked(int songID) const;
  int Music_GetHighscoreTaked(int songID) const;
  // These replace the stored stars even with fewer.
  void Music_TakeStar(int songID, int star);
  void YB_Music_TakeStar(int songID, int star);
  void Music_TakeHighscore(int songID, int score);
  int Music_TotalStar() const;
  int GetStarCollected() const { return UserData.StarCollected; }
  int MusicDJHighStar(const std::string& musicName) const;
  void UpdateMusicDJResult(const std::string& musicName, int starTaked);
  const std::vector<Whiskspin::MusicDJResult>& MusicDJResults() const { return UserData.MusicDJResults; }
  void SetMusicDJResults(std::vector<Whiskspin::MusicDJResult> results);

  // --- Level, coins and flags

  int Level();
  void SetLevel(int level);
  int Coin() const { return UserData.Coin; }
  void SetCoin(int coin);
  // A level of 0 or less stands for the current one.
  void CurrencyCoinEarn(int value, const std::string& source, int level = 0);
  void CurrencyCoinSpend(int value, const std::string& itemID, int level = 0);
  bool ValidateCurrency(const std::string& currencyName, int previousValue, int value, const std::string& source) const;
  bool IsTutorialSongPlaying() const { return UserData.IsTutorialSongPlaying; }
  void SetIsTutorialSongPlaying(bool playing);
  bool IsTutorialSongCompleted() const { return UserData.IsTutorialSongCompleted; }
  void SetIsTutorialSongCompleted(bool completed);
  bool IsRated() const { return UserData.IsRated; }
  void SetIsRated(bool rated);
  const std::string& UserID() const { return UserData.ID; }
  const std::string& FacebookID() const { return UserData.FacebookID; }
  const std::string& Name() const { return UserData.Name; }
  void SetName(const std::string& name);
  // Setting these does not save.
  const std::string& AchievementUserValue() const { return UserData.AchievementUserValue; }
  void SetAchievementUserValue(std::string json) { UserData.AchievementUserValue = std::move(json); }
  const std::string& AchievementPropertiesValue() const { return UserData.AchievementPropertiesValue; }
  void SetAchievementPropertiesValue(std::string json) { UserData.AchievementPropertiesValue = std::move(json); }

  // --- Favourites and the older score list

  const std::vector<int>& ListSongFavorite() const { return UserData.ListSongFavorited; }
  bool IsFavoritedSong(int songID) const;
  void ChangeSongFavoriteStatus(int songID);
  const SongScoreDataModel* GetSongHighScore(int id) const;
  int GetStarOfSong(int songID) const;
  int GetScoreOfSong(int songID) const;
  void SaveSongScore(const SongScoreDataModel& scoreData);
  int GetTotalStar() const { return UserData.GetTotalStar(); }

  // --- Rating and daily markers

  bool PC_CanShowPopupRate() const;
  bool CanShowPopupRate() const;
  void UpdateRateUsCheck();
  bool IsTodayShowRateBox() const;
  bool IsTodayShowDailyRewardAuto() const;

  // --- Ad value and the first week

  void TrackingUserData();
  void LTVCheckDay();
  void LTVCheckCheckpoint();
  void LTVAddRevenue(double revenue);
  void LTVCheckCheckpointPassed();
  void TrackingLevelFirst7Day();
  void CheckLevelStartCount();
  void OnLevelStart();
  void TrackingAdsFirst7Day();
  void CheckAdsCount();
  void OnAdsShow(const HLAdInfo& adInfo);

  UserDataModel UserData;

 private:
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  Routine IESaveLocalData();
  void WriteInBackground() const;
  template <class T>
  void ChangeAndSave(T& field, const T& value);
  void TakeStar(std::vector<MuiscSongDataModel>& results, int songID, int star, bool forceSave);
  void AddCoins(std::int64_t amount);
  bool MayAskForRating() const;

  static inline std::recursive_mutex m_lockSaveData;
  bool m_isInit = false;
  bool m_mayWrite = false;               // the file has been read, or there is none that a write would destroy
  std::optional<double> m_lastTimeSave;  // game time of the last write started; none before the first

  bool m_isNeedCheckLTV = false;
  bool m_isLTVDayAvailable = false;
  double m_ltvCurrentCheckpoint = 0;
  double m_ltvPassed = 0;
  int m_dayCountLTV = 0;
  int m_levelCurrentCheckpoint = 0;
  bool m_levelNeedCheck = false;
  std::vector<int> m_levelCountTrack;
  int m_adsCurrentCheckpoint = 0;
  bool m_adsNeedCheck = false;
  std::vector<int> m_adsCountTrack;
};

}  // namespace Harlune
