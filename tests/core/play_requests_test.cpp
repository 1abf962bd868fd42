/*
 * Checks how the game manager chooses what to play next and what it leaves behind for the scene
 * that plays it. A request goes through the mode, the stored last song and the profile's results,
 * and ends in the current song and the target scene. The fixture loads the catalogue before the
 * profile, and tests then set preferences, stars or resources to steer the choice. Back key
 * actions and the vibration setting are covered as well.
 */
#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/resources.h"
#include "shell/hl_scene_manager.h"
#include "support/core_fixture.h"

namespace support {
namespace {

struct PlayRequests : CoreFixture {
  void SetUp() override {
    Restart();
    // The Yumble songs get IDs 100 and 101, so a fallback to the other mode's list, which begins
    // at 0, would show.
    Resources::Override("YB_ListSongServers.json", R"({"ListSong": [{"ID": 100}, {"ID": 101}]})");
    Game().Initialize();
    Game().LoadLocalListSong();
    Profile().Initialize();
  }
  static GameManager& Game() { return GameManager::Instance(); }
  static ProfileManager& Profile() { return ProfileManager::Instance(); }
  static int Target() { return HLSceneManager::Instance().NewTargetScene; }
};

template <class List>
std::vector<int> Ids(const List& items) {
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item->ID);
  return ids;
}

// Until the tutorial is completed it replaces the stored song 2 and sets the stored ID to 0.
// Afterwards a known ID is played as stored, while the unknown 999 leads to song 0.
TEST_F(PlayRequests, PawkeysStartsWithItsTutorialAndThenWithTheLastSong) {
  Game().Mode = GameMode::Pawkeys;
  Prefs::SetInt("last_song_id", 2);
  Game().PlayLastSongPlayed();
  EXPECT_TRUE(*GameManager::IsPlayingTutorialSong && Profile().IsTutorialSongPlaying());
  EXPECT_EQ(ClipSoundManager::Instance().SongClip()->name, "ode_to_joy_tutorial_clip");
  EXPECT_EQ(Prefs::GetInt("last_song_id"), 0);
  EXPECT_EQ(Target(), SceneID::PawkeysMainGame);

  Profile().SetIsTutorialSongCompleted(true);
  for (const auto& [stored, played] : {std::pair(2, 2), {999, 0}}) {
    Prefs::SetInt("last_song_id", stored);
    Game().PlayLastSongPlayed();
    EXPECT_EQ(Game().CurrentSong->ID, played);
  }
}

TEST_F(PlayRequests, YumbleFallsBackOnItsOwnFirstSongAndKeepsItsOwnKey) {
  Game().Mode = GameMode::Yumble;
  Game().PlayLastSongPlayed();
  EXPECT_EQ(Prefs::GetInt("yb_last_song_id"), 100);
  EXPECT_FALSE(Prefs::Has("last_song_id"));
  EXPECT_EQ(Target(), SceneID::YumbleMainGame);
}

// PlaySong picks the song, and the action it leaves with the scene manager does the loading. No
// LoadSongSuccess may therefore be posted before that action runs. An unknown ID leaves the
// current song null, and after the last song there is no next one.
TEST_F(PlayRequests, PlaySongLeavesTheLoadingToTheLoadingScene) {
  const Posts posts{HLEventID::LoadSongSuccess};
  Game().PlaySong(999);
  EXPECT_EQ(Game().CurrentSong, nullptr);
  Game().PlaySong(1);
  EXPECT_THAT(posts.seen, IsEmpty());
  HLSceneManager::Instance().LoadingAction()();
  EXPECT_EQ(posts.seen.size(), 1u);
  EXPECT_EQ(SoundManager::Instance().CurrentSongLoaded(), 1);
  EXPECT_EQ(Game().GetSongNextSong()->ID, 2);
  Game().CurrentSong = Game().ListSong.ListSong.back();
  EXPECT_EQ(Game().GetSongNextSong(), nullptr);
}

// FindPhase only looks, so the level stays 2. LoadPhase also stores the level, and for the unknown
// 99 it returns the first phase and sets the level to 1.
TEST_F(PlayRequests, AnUnknownPhaseIsNoneToFindAndLoadingItLeadsBackToTheFirst) {
  Profile().SetLevel(2);
  EXPECT_EQ(Game().LoadPhase(2)->id, "2");
  EXPECT_EQ(Profile().Level(), 2);
  EXPECT_EQ(Game().FindPhase(99), nullptr);
  EXPECT_EQ(Profile().Level(), 2);
  EXPECT_EQ(Game().LoadPhase(99), Game().LoadPhase(1));
  EXPECT_EQ(Profile().Level(), 1);
}

TEST_F(PlayRequests, SongsWithFewStarsAreOfferedFirstAndFinishedOnesGoRound) {
  SongList& songs = Game().ListSong.ListSong;
  songs.resize(6);
  const auto offered = [&](const SongRef& current, int count) {
    return Ids(Game().Music_GetListSongResult(current, count));
  };
  EXPECT_THAT(offered(songs[2], 9), ElementsAre(0, 1, 3, 4, 5));
  // Songs 0, 2 and 4 are finished, 1 and 5 have no star and 3 has two. With song 2 current, 1, 5
  // and 3 come first and the finished 0 and 4 fill the rest. The results fit a choice by slot:
  // slot 3 with two finished songs takes 3 % 2 = 1, which is song 4, then 0, then 4 again.
  for (int id = 0; const int stars : {3, 0, 3, 2, 3, 0}) Profile().Music_TakeStar(id++, stars);
  EXPECT_THAT(offered(songs[2], 6), ElementsAre(1, 5, 3, 4, 0, 4));
  EXPECT_THAT(offered(songs[2], 2), ElementsAre(1, 5));
  EXPECT_THAT(offered(songs[0], 5), ElementsAre(1, 5, 3, 4, 2));
  // A copy is not the current song, because songs are compared by pointer. Song 2 then counts
  // among three finished ones, and slot 3 takes 3 % 3 = 0, which is song 0.
  EXPECT_THAT(offered(std::make_shared<SongDataModel>(*songs[2]), 5), ElementsAre(1, 5, 3, 0, 2));
  EXPECT_THAT(offered(songs[2], -1), IsEmpty());
}

TEST_F(PlayRequests, LockedMixesAreOfferedAfterUnfinishedOnesAndBeforeFinishedOnes) {
  Resources::Override("ListMusicDJ.json", std::nullopt);
  EXPECT_THAT(Game().GetListMusicResult(3), IsEmpty());
  Resources::Override("ListMusicDJ.json", R"([
      {"ID": 1, "MusicName": "finished", "Price": {"Type": 4}}, {"ID": 2, "Price": {"Type": 1}},
      {"ID": 3, "Phase": 7, "Index": 8}, {"ID": 4, "MusicName": "begun", "Price": {"Type": 4}},
      {"ID": 5, "Price": {"Type": 4}}])");
  Resources::Override("Whiskspin/MusicData/Phase 7/Music 8.json", R"({"unitLoop": 2})");
  Profile().UpdateMusicDJResult("finished", 3);
  Profile().UpdateMusicDJResult("begun", 1);
  // Position 2 holds the mix with ID 3. Its Phase 7 and Index 8 make up the path of the music data
  // above. Being the last one played, it is missing from the offers below.
  Game().PlayMusicDJ(*Game().GetAllMusicDJs().at(2));
  EXPECT_EQ(Game().CurrentMusicDJData()->unitLoop, 2);
  EXPECT_EQ(Prefs::GetInt("dj_last_music_played"), 3);
  EXPECT_THAT(Ids(Game().GetListMusicResult(10)), ElementsAre(5, 4, 2, 1, 1));
}

TEST_F(PlayRequests, TheBackKeyRunsTheTopActionOfThisScene) {
  struct Menu : Owner {
    void Close() { ran += 'c'; }
    void Leave() { ran += 'l'; }
    std::string ran;
  } menu;
  const auto press = [&](int times) {
    for (; times > 0; --times) {
      app->Back();
      app->Step(0.1);
    }
    return std::exchange(menu.ran, "");
  };
  // The actions form a stack of Leave, Close, Leave. Removing Leave takes the topmost one, so
  // Close runs first and then the remaining Leave. Each press uses up its action, which is why two
  // more presses give a single "l".
  for (const auto action : {&Menu::Leave, &Menu::Close, &Menu::Leave}) Game().AddButtonBackAction({menu, action});
  Game().RemoveButtonBackAction({menu, &Menu::Leave});
  EXPECT_EQ(press(1), "c");
  EXPECT_EQ(press(2), "l");
  Game().AddButtonBackAction({menu, &Menu::Close});
  // Changing the scene drops the actions of the old one, so the Close added just before must not
  // run.
  Game().ChangeSceneWithAds(SceneID::MenuHome);
  app->WaitForScene(SceneID::LoadingScene);
  EXPECT_EQ(press(1), "");
}

TEST_F(PlayRequests, VibrationStaysOffAfterARestart) {
  Game().OnTriggerVibration();
  EXPECT_EQ(app->vibrations, 1);
  EXPECT_FALSE(Game().ChangeViabrtionSetting());
  Restart();
  Game().InitializeBasic();
  Game().OnTriggerVibration();
  EXPECT_EQ(app->vibrations, 0);
}

}  // namespace
}  // namespace support
