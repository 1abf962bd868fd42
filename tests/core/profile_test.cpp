/*
 * Checks the player's profile from reading the file, through changes in memory, to the delayed
 * write back to the disk. Open initialises the profile, and Settled also lets the first write pass
 * so that a later change starts from rest. OnDisk reads the stored file separately from the
 * profile in memory, which lets a test see exactly when a change arrives there. Time moves only as
 * a test steps or restarts the app, so delays and day counts are exact. The later tests cover the
 * rules for stars, coins, ratings and logged checkpoints.
 */
#include "ads/ads_event.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/record_json.h"
#include "shell/hl_scene_manager.h"
#include "support/core_fixture.h"

namespace support {
namespace {

using namespace std::chrono_literals;

struct Profile : CoreFixture {
  // Initialize runs at every call, and a repeated one within the same run must keep the changes in
  // memory. Many tests below change the profile through one Open() and read it through the next.
  static ProfileManager& Open() {
    ProfileManager::Instance().Initialize();
    return ProfileManager::Instance();
  }
  // With a first file written and the throttle at rest.
  ProfileManager& Settled() {
    // 0.3 is longer than the 0.25 after which a change is expected on the disk.
    app->Step(0.3);
    Open();
    app->Step(0.3);
    return Open();
  }
  static UserDataModel OnDisk() { return FromJson<UserDataModel>(Saved("user_data")).value(); }
};

TEST_F(Profile, AFirstStartWritesAFreshEncryptedProfile) {
  Open();  // at the very start of the game
  app->Step(0.25);
  EXPECT_EQ(OnDisk().Level, 1);
  EXPECT_EQ(OnDisk().FirstTimePlayGame, "2030-06-15 12:00:00");
  // The raw bytes must not show a field name, while OnDisk reads the same file through Saved and
  // finds its fields.
  EXPECT_EQ(DataFolder::Read("user_data")->find("Level"), std::string::npos);
}

TEST_F(Profile, ABurstOfChangesIsWrittenOnceAMomentLater) {
  ProfileManager& profile = Settled();
  profile.SetLevel(2);
  app->Step(0.1);
  profile.UnlockTheme(4);
  EXPECT_EQ(OnDisk().Level, 1);
  // 0.1 and 0.15 make 0.25 since the first change. The second change joins the waiting write and
  // does not put it off.
  app->Step(0.15);
  EXPECT_EQ(OnDisk().Level, 2);
  EXPECT_THAT(OnDisk().ListThemeUnlocked, ElementsAre(4));

  const auto written = DataFolder::Read("user_data");  // no two writes give the same bytes
  // Both values are already set, so neither call may cause a write. As each write gives different
  // bytes, equal bytes prove that none took place.
  profile.SetLevel(2);
  profile.UnlockTheme(4);
  app->Step(1);
  EXPECT_EQ(DataFolder::Read("user_data"), written);
}

TEST_F(Profile, InThePurrloopSceneOnlyAForcedSaveOrAPauseWrites) {
  ProfileManager& profile = Settled();
  HLSceneManager::Instance().CurrentSceneSave = SceneID::MainGame;
  profile.SetCoin(5);
  app->Step(1);
  EXPECT_EQ(OnDisk().Coin, 0);
  // Unlocking an instrument forces a save. A save holds the whole profile, so the coins that were
  // held back reach the disk with it.
  profile.UnlockNewInstrument("Harp");
  app->Step(0.3);
  EXPECT_EQ(OnDisk().Coin, 5);
  profile.SetCoin(6);
  // No step follows the pause, so the write has to be finished when Pause returns.
  app->Pause();
  EXPECT_EQ(OnDisk().Coin, 6);
}

TEST_F(Profile, QuittingWritesWhatWasDroppedPendingOrSkipped) {
  Open().SetCoin(1);
  Restart();
  EXPECT_EQ(Open().Coin(), 1);
  Settled().SetCoin(2);
  Restart();
  EXPECT_EQ(Open().Coin(), 2);
  HLSceneManager::Instance().CurrentSceneSave = SceneID::MainGame;
  Settled().SetCoin(3);
  Restart();
  // The instance exists here but was never initialised. Quitting must not write its empty data
  // over the stored 3 coins.
  ProfileManager::Instance();  // a start that ends before the profile is read
  Restart();
  EXPECT_EQ(Open().Coin(), 3);
}

TEST_F(Profile, AFailedWriteKeepsTheOldFileAndTheNextOneCatchesUp) {
  ProfileManager& profile = Settled();
  BlockWrites("user_data");
  profile.SetCoin(9);
  app->Step(0.3);
  EXPECT_EQ(OnDisk().Coin, 0);
  BlockWrites("user_data", false);
  // The failed write left 9 coins in memory only. Any later change writes the whole profile, so a
  // new name is enough to bring the coins to the disk.
  profile.SetName("Tom");
  app->Step(0.3);
  EXPECT_EQ(OnDisk().Coin, 9);
}

TEST_F(Profile, SaveNowWritesOffTheMainThreadAndTellsHowItWent) {
  ProfileManager& profile = Settled();
  std::vector<bool> saved;
  const auto note = [&](bool written) { saved.push_back(written); };
  // The field is set directly and not through SetCoin, so no delayed write is started and whatever
  // reaches the disk comes from SaveNow.
  profile.UserData.Coin = 4;
  EXPECT_FALSE(WaitsForTheDisk([&] { profile.SaveNow(note); }));
  // SaveNow returns without waiting for the disk. By the end of the next frame the file is written
  // and the callback has been told the result, true for the first save and false for the blocked
  // one.
  app->Frame();
  EXPECT_EQ(OnDisk().Coin, 4);
  BlockWrites("user_data");
  profile.UserData.Coin = 5;
  profile.SaveNow(note);
  app->Frame();
  EXPECT_EQ(OnDisk().Coin, 4);
  EXPECT_THAT(saved, ElementsAre(true, false));
  EXPECT_EQ(DataFolder::FirstFailure()->path, DataFolder::Path() + "/user_data");
}

TEST_F(Profile, AnUnreadableFileIsSetAsideForAFreshProfile) {
  ForEachDamage("user_data", R"({"Coin": 7})", "", [&] {
    const auto damaged = DataFolder::Read("user_data");
    EXPECT_EQ(Settled().Coin(), 0);
    EXPECT_EQ(OnDisk().Level, 1);
    EXPECT_EQ(DataFolder::Read("user_data.unreadable"), damaged);
    // The copy is removed so that every kind of damage has to produce its own.
    DataFolder::Remove("user_data.unreadable");
  });
}

TEST_F(Profile, AFieldThatCannotBeReadKeepsItsDefaultAndTheFileIsSetAside) {
  // LastTimePlay is one hour before the fixture's noon, less than a day, so loading adds no played
  // day and the profile can be compared as a whole.
  const std::string kept =
      R"("FirstTimePlayGame": "2030-01-01 00:00:00", "LastTimePlay": "2030-06-15 11:00:00", "Name": "Tom", "Coin": 7)";
  // Each entry has the wrong type or does not fit: 2.7 is no whole number, 1e30 and -3000000000
  // lie outside a 32-bit int, and 1e400 is beyond a double.
  const std::string wrongFields[] = {
      R"("Level": 2.7)",
      R"("Level": "2")",
      R"("StarCollected": 1e30)",
      R"("DaysPlayed": -3000000000)",
      R"("LTVCurrent": 1e400)",
      R"("LTVCurrent": -1e400)",
      R"("IsRated": 1)",
      R"("ID": 12)",
      R"("ListSongFavorited": "1, 2")",
      R"("ListMusicData": [{"SongID": 1, "HighStar": 2.5}])",
      R"("MusicDJResults": {"ID": 1})",
  };
  const std::string expected = ToJson(UserDataModel{
      .FirstTimePlayGame = "2030-01-01 00:00:00", .LastTimePlay = "2030-06-15 11:00:00", .Name = "Tom", .Coin = 7});
  for (const std::string& wrong : wrongFields) {
    SCOPED_TRACE(wrong);
    Restart();
    // The wrong field stands first, so the fields after it also show that reading goes on past it.
    Save("user_data", "{" + wrong + ", " + kept + "}");
    const auto written = DataFolder::Read("user_data");
    EXPECT_EQ(ToJson(Settled().UserData), expected);
    EXPECT_EQ(ToJson(OnDisk()), expected);
    EXPECT_EQ(DataFolder::Read("user_data.unreadable"), written);
    DataFolder::Remove("user_data.unreadable");
  }
  Restart();
  // An unknown field and a null are no damage. Gems is ignored, Level keeps its default and no
  // copy is set aside.
  Save("user_data", "{" + kept + R"(, "Gems": 3, "Level": null})");
  EXPECT_EQ(ToJson(Settled().UserData), expected);
  EXPECT_FALSE(DataFolder::Exists("user_data.unreadable")) << "what the game wrote, or an earlier version of it";
}

// A list keeps its items that read, whatever they hold. What was read is on the disk before anything more happens.
TEST_F(Profile, AListKeepsTheItemsThatReadAndTheFileIsSetAside) {
  // An item is kept or dropped as a whole: the mix "b" goes because of its star written as text,
  // and song 2 because of its 2.5. The others keep their order, so the favourites 3, "x", 4,
  // 1e400, -3000000000, 5 become 3, 4, 5. A list that is no list at all, like ListSongOwned, stays
  // at its default.
  const std::string lists = R"("ListUnlockedInstruments": ["Harp", 5, "Drum"],
      "MusicDJResults": [{"musicName": "a", "highStar": 2}, {"musicName": "b", "highStar": "3"}, 7],
      "ListMusicData": [{"SongID": 1, "HighStar": 2}, {"SongID": 2, "HighStar": 2.5}, null, {"SongID": 3}],
      "YB_ListMusicData": [[1], {"SongID": 4, "HighScore": 90}],
      "ListSongFavorited": [3, "x", 4, 1e400, -3000000000, 5],
      "ListHighScore": [{"ID": 1, "Score": 10, "Star": true}, {"ID": 2, "Score": 20, "Star": 1}],
      "ListThemeUnlocked": [], "ListSongOwned": "1, 2", "Coin": 777,
      "FirstTimePlayGame": "2030-01-01 00:00:00", "LastTimePlay": "2030-06-15 11:00:00")";
  const UserDataModel expected{.ListUnlockedInstruments = {"Harp", "Drum"},
                               .MusicDJResults = {{.musicName = "a", .highStar = 2}},
                               .ListMusicData = {{.SongID = 1, .HighStar = 2}, {.SongID = 3}},
                               .YB_ListMusicData = {{.SongID = 4, .HighScore = 90}},
                               .FirstTimePlayGame = "2030-01-01 00:00:00",
                               .LastTimePlay = "2030-06-15 11:00:00",
                               .Coin = 777,
                               .ListSongFavorited = {3, 4, 5},
                               .ListHighScore = {{.ID = 2, .Score = 20, .Star = 1}}};
  Save("user_data", "{" + lists + "}");
  const auto written = DataFolder::Read("user_data");
  EXPECT_EQ(ToJson(Open().UserData), ToJson(expected));
  app->Step(0.25);
  EXPECT_EQ(ToJson(OnDisk()), ToJson(expected));
  EXPECT_EQ(DataFolder::Read("user_data.unreadable"), written);
}

TEST_F(Profile, AFileOfAnotherVersionKeepsWhatItKnows) {
  Save("user_data", R"({"Coin": 7, "Level": -5, "Gems": 3, "FirstTimePlayGame": "long ago"})");
  // The listener is set up before the first Open, since the event is posted while the profile is
  // initialised. Three calls of Open follow, yet one post is expected.
  const Posts posts{HLEventID::AdsStatusChange};
  EXPECT_EQ(Open().Coin(), 7);
  EXPECT_EQ(Open().Level(), 1);
  EXPECT_EQ(Open().UserData.FirstTimePlayGame, Dates::NowText());
  EXPECT_EQ(posts.seen.size(), 1u);
}

TEST_F(Profile, CountsStopAtTheLargestNumber) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Every count starts at the largest int, or reaches it with one more star. LastTimePlay lies
  // months back, so the played days are due to grow as well. Adding without a limit would overflow
  // a signed int, which is undefined in C++.
  Save("user_data", ToJson(UserDataModel{.StarCollected = kMost,
                                         .ListMusicData = {{.SongID = 1, .HighStar = kMost}},
                                         .LastTimePlay = "2030-01-01 00:00:00",
                                         .DaysPlayed = kMost,
                                         .CountShowRate = kMost,
                                         .ListHighScore = {{.ID = 1, .Star = kMost}, {.ID = 2, .Star = 1}}}));
  ProfileManager& profile = Open();
  profile.Music_TakeStar(2, 3);
  profile.UpdateRateUsCheck();
  EXPECT_THAT((std::array{profile.CountRealDayPlayedGame(), profile.GetStarCollected(), profile.Music_TotalStar(),
                          profile.GetTotalStar(), profile.UserData.CountShowRate}),
              testing::Each(kMost));
}

TEST_F(Profile, DaysAreCountedInWholeTwentyFourHours) {
  Open();
  // The restarts fall 23, 36, 59 and 299 hours after the first start, which makes 0, 1, 2 and 12
  // full days. A played day is added when 24 hours have passed since the last one counted: at 36
  // but not at 59, which is only 23 later. The long gap of 240 hours adds just one.
  for (const auto& [later, sinceFirst, played] : {std::tuple(23h, 0, 1), {13h, 1, 2}, {23h, 2, 2}, {240h, 12, 3}}) {
    Restart(later);
    EXPECT_EQ(Open().CountDayPlayGame(), sinceFirst);
    EXPECT_EQ(Open().CountRealDayPlayedGame(), played);
  }
  Open().UserData.LastTimePlay = "yesterday";
  // An unreadable date gives 0 once. That call also puts the date right, so the next one returns
  // the 3 days again.
  EXPECT_EQ(Open().CountRealDayPlayedGame(), 0);
  EXPECT_EQ(Open().CountRealDayPlayedGame(), 3);
}

TEST_F(Profile, StarsAreKeptPerModeAndCountedTogether) {
  ProfileManager& profile = Open();
  const Posts<std::string> posts{PawkeysEventID::User_StarCollected};
  // Only an improvement counts. Song 7 goes from 2 to 3 and ignores the 0, and with the one Yumble
  // star the total is 4. Song 8 gets an entry even with no star, so the list holds two.
  for (const int stars : {2, 3, 0}) profile.Music_TakeStar(7, stars);
  profile.Music_TakeStar(8, 0);
  profile.YB_Music_TakeStar(7, 1);
  for (const int score : {40, 30}) profile.Music_TakeHighscore(7, score);
  EXPECT_EQ(profile.Music_GetStarTaked(7), 3);
  EXPECT_EQ(profile.Music_GetHighscoreTaked(7), 40);
  EXPECT_EQ(profile.YB_Music_GetStarTaked(7), 1);
  EXPECT_EQ(profile.GetStarCollected(), 4);
  EXPECT_EQ(profile.UserData.ListMusicData.size(), 2u);
  EXPECT_EQ(posts.seen.size(), 4u);
}

TEST_F(Profile, AMixUnlocksOnceAndKeepsItsBestResultLast) {
  ProfileManager& profile = Open();
  const Posts<std::string> posts{"on_unlock_music_dj"};
  const Whiskspin::MusicDJDataModel mix{.ID = 3, .Price = {PriceType::Ads}};
  EXPECT_FALSE(profile.IsOwnedMusicDJ(mix));
  profile.UnlockMusicDJ(mix);
  profile.UnlockMusicDJ(mix);
  EXPECT_TRUE(profile.IsOwnedMusicDJ(mix));
  EXPECT_EQ(posts.seen.size(), 1u);

  // The second result for "a" is worse, so its 2 stars stay, but the entry still moves to the end
  // of the list.
  for (const auto& [name, stars] : {std::pair("a", 2), {"b", 3}, {"a", 1}}) profile.UpdateMusicDJResult(name, stars);
  EXPECT_EQ(ToJson(profile.MusicDJResults()), R"([{"musicName":"b","highStar":3},{"musicName":"a","highStar":2}])");
}

TEST_F(Profile, CoinsAreLoggedWithTheLevelAndMayGoBelowZero) {
  StartAnalytics();
  ProfileManager& profile = Open();
  const Posts posts{HLEventID::CoinChanged};
  profile.SetLevel(4);
  profile.CurrencyCoinEarn(50, "achievement");
  // The last argument is the level to log. The spending is logged with 2, while the earning, which
  // names none, takes the profile's level 4.
  profile.CurrencyCoinSpend(70, "hat", 2);
  EXPECT_EQ(profile.Coin(), -20);
  EXPECT_EQ(UserProperty("level"), "4");
  EXPECT_EQ(posts.seen.size(), 2u);
  EXPECT_THAT(
      LoggedLines(),
      ElementsAre(
          R"(earn_virtual_currency {"virtual_currency_name":"coin","value":50,"source":"achievement","level":4})",
          R"(spend_virtual_currency {"virtual_currency_name":"coin","value":70,"item_name":"hat","level":2})"));
}

TEST_F(Profile, TheOlderListsKeepBestsAndToggleFavourites) {
  ProfileManager& profile = Open();
  // Score and stars keep their bests separately: song 1 ends with 20 points from the second try
  // and 3 stars from the first. With the 2 stars of song 2 that makes 5.
  for (const SongScoreDataModel& score : {SongScoreDataModel{1, 10, 3}, {1, 20, 1}, {2, 5, 2}})
    profile.SaveSongScore(score);
  EXPECT_EQ(profile.GetScoreOfSong(1), 20);
  EXPECT_EQ(profile.GetTotalStar(), 5);
  for (const int id : {1, 2, 1}) profile.ChangeSongFavoriteStatus(id);
  EXPECT_THAT(profile.ListSongFavorite(), ElementsAre(2));
}

TEST_F(Profile, ARatingIsAskedForAtMostOnceADayAlsoAcrossNewYear) {
  // The two hours added later lead from 23:00 into January 1st. The rating may then be asked for
  // again, so a new calendar day is enough and 24 hours are not needed, even though the day of the
  // year has become smaller.
  options.date = Dates::Parse("2030-12-31 23:00:00").value();
  Restart();
  Resources::Override("RemoteConfigData.json", R"({"RateMaxCountShow": 2})");
  EXPECT_FALSE(Open().PC_CanShowPopupRate() || Open().CanShowPopupRate());
  Open().Music_TakeStar(1, 3);
  Open().SaveSongScore({1, 10, 3});
  EXPECT_TRUE(Open().PC_CanShowPopupRate() && Open().CanShowPopupRate());
  Open().UpdateRateUsCheck();
  EXPECT_FALSE(Open().PC_CanShowPopupRate());

  Restart(2h);
  EXPECT_FALSE(Open().PC_CanShowPopupRate()) << "it was shown as often as allowed";
  // The override of the resource did not outlive the restart, so the limit is raised again in
  // memory. The date alone then no longer stands in the way.
  GameManager::Instance().RemoteConfigData().RateMaxCountShow = 2;
  EXPECT_TRUE(Open().PC_CanShowPopupRate());
  EXPECT_FALSE(Open().CanShowPopupRate()) << "the second time takes a second good score";
  Open().SetIsRated(true);
  EXPECT_FALSE(Open().PC_CanShowPopupRate());
}

TEST_F(Profile, ARatingAfterGoodScoresNeedsAScoreAtAll) {
  // With -1 showings, a bare comparison would find 0 good scores to be more than enough.
  Open().UserData.CountShowRate = -1;  // as an edited save may hold
  EXPECT_FALSE(Open().CanShowPopupRate());
  Open().SaveSongScore({1, 10, 3});
  EXPECT_TRUE(Open().CanShowPopupRate());
}

TEST_F(Profile, CheckpointsAreLoggedOnceEachAndOnlyOnTheirDays) {
  const auto play = [&] {
    StartAnalytics();
    ProfileManager& profile = Open();
    profile.TrackingUserData();
    profile.TrackingLevelFirst7Day();
    profile.TrackingAdsFirst7Day();
    // The repeated call must not make each ad count twice. Three rewarded and three interstitial
    // ads make six, which passes the checkpoint at 5 once.
    profile.TrackingAdsFirst7Day();
    for (int i = 0; i < 6; ++i) profile.OnLevelStart();
    for (int i = 0; i < 3; ++i) {
      HLAdsEvent::Rewarded::OnAdShow({});
      HLAdsEvent::Interstitial::OnAdShow({});
    }
    // The sum passes 0.30 with the second amount, at 0.35. The third brings it to 0.36, and the
    // checkpoint must not be logged again.
    for (const double revenue : {0.05, 0.3, 0.01}) profile.LTVAddRevenue(revenue);
  };
  play();
  EXPECT_THAT(LoggedNames("d7_"), ElementsAre("d7_level_count_5", "d7_ads_count_5"));
  EXPECT_THAT(LoggedNames("LTV"), ElementsAre("LTV_D0_030"));
  Restart(8 * 24h);
  play();
  EXPECT_THAT(LoggedNames("d7_"), IsEmpty());
  EXPECT_THAT(LoggedNames("LTV"), IsEmpty());
}

TEST_F(Profile, SyncingReplacesItAndSigningOutGoesHomeWithAFreshOne) {
  ProfileManager& profile = Settled();
  profile.SyncData({.Coin = 30}, false);
  app->Step(0.3);
  EXPECT_EQ(OnDisk().Coin, 30);
  EXPECT_EQ(Scenes::ActiveIndex(), -1);
  profile.OnSignOutFirebase();
  app->Step(0.3);
  EXPECT_EQ(OnDisk().Coin, 0);
  // A fresh profile is more than an empty record: its achievement value has to be filled in before
  // it is written.
  EXPECT_NE(OnDisk().AchievementUserValue, "");
  EXPECT_EQ(HLSceneManager::Instance().NewTargetScene, SceneID::MenuHome);
}

}  // namespace
}  // namespace support
