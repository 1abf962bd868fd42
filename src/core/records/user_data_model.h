#pragma once

#include "core/records/music_dj_data_model.h"
#include "core/util/dates.h"
#include "core/util/numbers.h"

namespace Harlune {

// The best result of a song of the tile modes.
struct MuiscSongDataModel {
  int SongID = 0;
  int HighScore = 0;
  int HighStar = 0;

  RECORD_FIELDS(SongID, HighScore, HighStar)
};

// An entry of the older score list.
struct SongScoreDataModel {
  int ID = 0;
  int Score = 0;
  int Star = 0;

  RECORD_FIELDS(ID, Score, Star)
};

// The player's profile, as it is saved.
struct UserDataModel {
  int GetTotalStar() const {
    int total = 0;
    for (const SongScoreDataModel& score : ListHighScore) total = SaturatedSum(total, score.Star);
    return total;
  }
  void CreateNewData() {}

  std::vector<std::string> ListUnlockedInstruments;
  std::vector<Whiskspin::MusicDJResult> MusicDJResults;  // the most recently updated last
  std::vector<int> ListMusicDJOwned;
  bool IsTutorialSongPlaying = false;
  bool IsTutorialSongCompleted = false;
  int StarCollected = 0;  // over both tile modes
  std::vector<MuiscSongDataModel> ListMusicData;
  std::vector<int> ListThemeUnlocked;
  std::vector<MuiscSongDataModel> YB_ListMusicData;
  std::vector<int> YB_ListSongOwned;
  std::string ListYumbleSkinUnlocked;
  std::string ListYumbleThemeUnlocked;
  std::string FirstTimePlayGame = Dates::NowText();
  std::string LastTimePlay;  // when DaysPlayed last advanced
  int DaysPlayed = 0;
  double LTVCurrent = 0;  // the player's ad revenue so far
  int D0_AdsCount = 0;
  int D7_AdsCount = 0;
  int D7_LevelStartCount = 0;
  int Level = 1;  // the current Purrloop phase
  std::string ID;
  std::string FacebookID;
  std::string Name;
  int Coin = 0;
  std::vector<int> ListSongOwned;
  std::vector<int> ListSongFavorited;
  bool IsRated = false;
  int CountShowRate = 0;
  std::vector<SongScoreDataModel> ListHighScore;
  std::string AchievementUserValue;        // JSON
  std::string AchievementPropertiesValue;  // JSON

  RECORD_FIELDS(ListUnlockedInstruments, MusicDJResults, ListMusicDJOwned, IsTutorialSongPlaying,
                IsTutorialSongCompleted, StarCollected, ListMusicData, ListThemeUnlocked, YB_ListMusicData,
                YB_ListSongOwned, ListYumbleSkinUnlocked, ListYumbleThemeUnlocked, FirstTimePlayGame, LastTimePlay,
                DaysPlayed, LTVCurrent, D0_AdsCount, D7_AdsCount, D7_LevelStartCount, Level, ID, FacebookID, Name, Coin,
                ListSongOwned, ListSongFavorited, IsRated, CountShowRate, ListHighScore, AchievementUserValue,
                AchievementPropertiesValue)
};

}  // namespace Harlune
