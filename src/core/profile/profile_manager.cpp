/*
 * Answers questions about the player's profile and applies changes to it, all on UserData, the
 * record held in memory. Initialize must run first, because it loads that record and would replace
 * earlier changes. Setters here edit a field and then call SaveLocalUserData, which delays the
 * write and merges bursts; passing true gets the request through in the scene where unforced ones
 * are dropped. Events about coins, stars and unlocked mixes go out after the field has changed, so
 * a listener reads the new value.
 */
#include "core/profile/profile_manager.h"

#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/util/list_extension.h"
#include "core/util/numbers.h"

namespace Harlune {
namespace {

// True means the item was really added, so callers save only then; ChangeSongFavoriteStatus takes
// false as its cue to remove.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

// An empty one for a song that has none.
MuiscSongDataModel ResultOf(const std::vector<MuiscSongDataModel>& results, int songID) {
  const MuiscSongDataModel* result = FindBy(results, &MuiscSongDataModel::SongID, songID);
  return result ? *result : MuiscSongDataModel();
}

}  // namespace

void ProfileManager::Initialize() {
  // The flag is set before loading, so a second call returns at once instead of reading the file
  // over changes made since.
  if (std::exchange(m_isInit, true)) return;
  LoadUserData();
  TrackingManager::Instance().SetUserProperty({HLTrackingEvent::RETENTION_TYPE, std::to_string(CountDayPlayGame()),
                                               HLTrackingEvent::DAYS_PLAYED, std::to_string(CountRealDayPlayedGame()),
                                               HLTrackingEvent::LEVEL, std::to_string(Level())});
  PostEvent(*this, HLEventID::AdsStatusChange);
}

template <class T>
void ProfileManager::ChangeAndSave(T& field, const T& value) {
  // An equal value costs no write. The request is unforced, so in the Purrloop scene the change
  // stays in memory until a later write.
  if (field == value) return;
  field = value;
  SaveLocalUserData(false);
}

// --- Days

int ProfileManager::CountDayPlayGame() {
  // A start date that cannot be parsed is replaced by now, and the count begins again at 0.
  if (const auto first = Dates::Parse(UserData.FirstTimePlayGame)) return Dates::WholeDaysSince(*first);
  UserData.FirstTimePlayGame = Dates::NowText();
  return 0;
}

int ProfileManager::CountRealDayPlayedGame() {
  if (UserData.LastTimePlay.empty()) {
    UserData.LastTimePlay = Dates::NowText();
    UserData.DaysPlayed = 1;
  }
  const auto last = Dates::Parse(UserData.LastTimePlay);
  // LastTimePlay stays as it is on a repeat visit, so time runs from the last counted visit and
  // frequent short visits cannot keep pushing the next day away.
  if (last && Dates::WholeDaysSince(*last) < 1) return UserData.DaysPlayed;
  UserData.LastTimePlay = Dates::NowText();
  if (!last) return 0;
  // A gap adds one day, whatever its length: with 4 days played and a last visit three days ago
  // the result is 5, not 7.
  return UserData.DaysPlayed = SaturatedSum(UserData.DaysPlayed, 1);
}

// --- Ownership

void ProfileManager::UnlockTheme(int id) {
  if (AddOnce(UserData.ListThemeUnlocked, id)) SaveLocalUserData(true);
}

// Free instruments count as owned without being listed. The list holds names, so renaming an
// instrument takes it from those who unlocked it.
bool ProfileManager::IsOwnedInstrument(const Purrloop::InstrumentData& instrument) const {
  return instrument.price.type == Purrloop::PriceType::Free ||
         Contains(UserData.ListUnlockedInstruments, instrument.name);
}

void ProfileManager::UnlockNewInstrument(const std::string& id) {
  if (AddOnce(UserData.ListUnlockedInstruments, id)) SaveLocalUserData(true);
}

bool ProfileManager::IsOwnedMusicDJ(const Whiskspin::MusicDJDataModel& musicDJ) const {
  return musicDJ.Price.IsType(PriceType::Free) || Contains(UserData.ListMusicDJOwned, musicDJ.ID);
}

void ProfileManager::UnlockMusicDJ(const Whiskspin::MusicDJDataModel& musicDJ) {
  // A repeated unlock neither saves nor posts the event.
  if (!AddOnce(UserData.ListMusicDJOwned, musicDJ.ID)) return;
  SaveLocalUserData(true);
  PostEvent(*this, Whiskspin::DJ_EventID::OnUnlockMusicDJ);
}

// --- Stars and results

int ProfileManager::Music_GetStarTaked(int songID) const { return ResultOf(UserData.ListMusicData, songID).HighStar; }

int ProfileManager::YB_Music_GetStarTaked(int songID) const {
  return ResultOf(UserData.YB_ListMusicData, songID).HighStar;
}

int ProfileManager::Music_GetHighscoreTaked(int songID) const {
  return ResultOf(UserData.ListMusicData, songID).HighScore;
}

void ProfileManager::Music_TakeStar(int songID, int star) { TakeStar(UserData.ListMusicData, songID, star, false); }

void ProfileManager::YB_Music_TakeStar(int songID, int star) {
  TakeStar(UserData.YB_ListMusicData, songID, star, true);
}

// Both star lists feed the one StarCollected, which moves by the difference between new and old
// stars. A song going from 3 stars to 2 lowers it by 1; a first result of 3 raises it by 3.
void ProfileManager::TakeStar(std::vector<MuiscSongDataModel>& results, int songID, int star, bool forceSave) {
  MuiscSongDataModel* result = FindBy(results, &MuiscSongDataModel::SongID, songID);
  // A run without stars leaves a known song alone, but a song's first result is recorded even with
  // 0.
  if (result && star <= 0) return;
  if (!result) result = &results.emplace_back(MuiscSongDataModel{.SongID = songID});
  // Held in 64 bits so that the subtraction below cannot overflow an int.
  const std::int64_t before = std::exchange(result->HighStar, star);
  UserData.StarCollected = SaturatedSum(UserData.StarCollected, star - before);
  PostEvent(*this, PawkeysEventID::User_StarCollected);
  SaveLocalUserData(forceSave);
}

void ProfileManager::Music_TakeHighscore(int songID, int score) {
  if (MuiscSongDataModel* result = FindBy(UserData.ListMusicData, &MuiscSongDataModel::SongID, songID)) {
    // With 900 stored and 700 scored, max yields the stored field itself, so ChangeAndSave finds
    // it equal and returns.
    return ChangeAndSave(result->HighScore, std::max(score, result->HighScore));
  }
  UserData.ListMusicData.push_back({.SongID = songID, .HighScore = score});
  SaveLocalUserData(false);
}

int ProfileManager::Music_TotalStar() const {
  int total = 0;
  for (const MuiscSongDataModel& result : UserData.ListMusicData) total = SaturatedSum(total, result.HighStar);
  return total;
}

int ProfileManager::MusicDJHighStar(const std::string& musicName) const {
  const auto* result = FindBy(UserData.MusicDJResults, &Whiskspin::MusicDJResult::musicName, musicName);
  return result ? result->highStar : 0;
}

void ProfileManager::UpdateMusicDJResult(const std::string& musicName, int starTaked) {
  auto& results = UserData.MusicDJResults;
  Whiskspin::MusicDJResult updated{musicName, starTaked};
  if (const auto old = std::ranges::find(results, musicName, &Whiskspin::MusicDJResult::musicName);
      old != results.end()) {
    // The old entry is read before erase, which invalidates the iterator. A best of 3 survives a
    // new result of 1.
    updated.highStar = std::max(old->highStar, starTaked);
    results.erase(old);
  }
  // The entry goes to the end, so the list runs from the least to the most recently updated mix,
  // and is saved even when the stars stay the same.
  results.push_back(std::move(updated));
  SaveLocalUserData(true);
}

void ProfileManager::SetMusicDJResults(std::vector<Whiskspin::MusicDJResult> results) {
  UserData.MusicDJResults = std::move(results);
  SaveLocalUserData(true);
}

// --- Level, coins and flags

int ProfileManager::Level() {
  // Negative levels are repaired in memory as they are read, which is why this getter is not
  // const; 0 is returned as it is.
  if (UserData.Level < 0) UserData.Level = 1;
  return UserData.Level;
}

void ProfileManager::SetLevel(int level) {
  if (std::exchange(UserData.Level, level) == level) return;
  SaveLocalUserData(true);
  TrackingManager::Instance().SetUserProperty(StringPairs{HLTrackingEvent::LEVEL, std::to_string(level)});
}

void ProfileManager::SetCoin(int coin) {
  if (std::exchange(UserData.Coin, coin) == coin) return;
  PostEvent(*this, HLEventID::CoinChanged);
  SaveLocalUserData(false);
}

void ProfileManager::CurrencyCoinEarn(int value, const std::string& source, int level) {
  using TrackingEventParameterValue::COIN;
  TrackingManager::Instance().LogVirtualCurrencyEarn(COIN, value, source, level > 0 ? level : Level());
  if (ValidateCurrency(COIN, Coin(), value, source)) AddCoins(value);
}

void ProfileManager::CurrencyCoinSpend(int value, const std::string& itemID, int level) {
  using TrackingEventParameterValue::COIN;
  TrackingManager::Instance().LogVirtualCurrencySpend(COIN, value, itemID, level > 0 ? level : Level());
  // Widened before negating, since the lowest int has no positive counterpart in int.
  if (ValidateCurrency(COIN, Coin(), value, itemID)) AddCoins(-std::int64_t{value});
}

// There is no server to ask.
bool ProfileManager::ValidateCurrency(const std::string&, int, int, const std::string&) const { return true; }

void ProfileManager::AddCoins(std::int64_t amount) {
  UserData.Coin = SaturatedSum(UserData.Coin, amount);
  PostEvent(*this, HLEventID::CoinChanged);
  SaveLocalUserData(true);
}

void ProfileManager::SetIsTutorialSongPlaying(bool playing) { ChangeAndSave(UserData.IsTutorialSongPlaying, playing); }

void ProfileManager::SetIsTutorialSongCompleted(bool completed) {
  ChangeAndSave(UserData.IsTutorialSongCompleted, completed);
}

void ProfileManager::SetIsRated(bool rated) { ChangeAndSave(UserData.IsRated, rated); }

void ProfileManager::SetName(const std::string& name) { ChangeAndSave(UserData.Name, name); }

// --- Favourites and the older score list

bool ProfileManager::IsFavoritedSong(int songID) const { return Contains(UserData.ListSongFavorited, songID); }

void ProfileManager::ChangeSongFavoriteStatus(int songID) {
  // AddOnce fails for a song already listed, which turns the call into a removal.
  if (!AddOnce(UserData.ListSongFavorited, songID)) std::erase(UserData.ListSongFavorited, songID);
  SaveLocalUserData(false);
}

// Null for a song without a score. The pointer leads into ListHighScore, so do not keep it across
// SaveSongScore, which may grow the vector.
const SongScoreDataModel* ProfileManager::GetSongHighScore(int id) const {
  return FindBy(UserData.ListHighScore, &SongScoreDataModel::ID, id);
}

int ProfileManager::GetStarOfSong(int songID) const {
  const SongScoreDataModel* best = GetSongHighScore(songID);
  return best ? best->Star : 0;
}

int ProfileManager::GetScoreOfSong(int songID) const {
  const SongScoreDataModel* best = GetSongHighScore(songID);
  return best ? best->Score : 0;
}

void ProfileManager::SaveSongScore(const SongScoreDataModel& scoreData) {
  if (SongScoreDataModel* best = FindBy(UserData.ListHighScore, &SongScoreDataModel::ID, scoreData.ID)) {
    // Score and stars rise separately: 500 points with 3 stars followed by 800 with 2 leaves 800
    // with 3. If both change, the second request falls within MIN_TIME_SAVE and the first one's
    // write covers it.
    ChangeAndSave(best->Score, std::max(best->Score, scoreData.Score));
    ChangeAndSave(best->Star, std::max(best->Star, scoreData.Star));
  } else {
    UserData.ListHighScore.push_back(scoreData);
    SaveLocalUserData(false);
  }
}

// --- Rating and daily markers

bool ProfileManager::MayAskForRating() const {
  const int maxCount = GameManager::Instance().RemoteConfigData().RateMaxCountShow;
  return !IsRated() && UserData.CountShowRate < maxCount && !IsTodayShowRateBox();
}

bool ProfileManager::PC_CanShowPopupRate() const {
  return MayAskForRating() && Music_TotalStar() >= GameManager::Instance().RemoteConfigData().RateMinStar;
}

bool ProfileManager::CanShowPopupRate() const {
  const int minStar = GameManager::Instance().RemoteConfigData().RateMinStar;
  const auto isGood = [minStar](const SongScoreDataModel& score) { return score.Star >= minStar; };
  const auto& scores = UserData.ListHighScore;
  // Each showing raises the bar by one song: after two showings, three songs must have reached
  // minStar.
  return MayAskForRating() && !scores.empty() && std::ranges::count_if(scores, isGood) > UserData.CountShowRate;
}

void ProfileManager::UpdateRateUsCheck() {
  UserData.CountShowRate = SaturatedSum(UserData.CountShowRate, 1);
  Prefs::SetString(HLPlayerPrefsDefine::DAILY_SHOW_RATE_US, Dates::NowText());
}

bool ProfileManager::IsTodayShowRateBox() const {
  // A missing or unreadable date means not shown today, so the box may appear.
  const auto shown = Dates::Parse(Prefs::GetString(HLPlayerPrefsDefine::DAILY_SHOW_RATE_US));
  return shown && !Dates::IsBeforeToday(*shown);
}

bool ProfileManager::IsTodayShowDailyRewardAuto() const {
  const std::string shown = Prefs::GetString(HLPlayerPrefsDefine::DAILY_REWARD_SHOW);
  // Here an unreadable date is read as now and so counts as shown today, the reverse of the rating
  // box.
  return !shown.empty() && !Dates::IsBeforeToday(Dates::Parse(shown).value_or(Dates::Now()));
}

}  // namespace Harlune
