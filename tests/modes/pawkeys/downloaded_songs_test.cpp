// Songs of a downloaded catalogue, whose files come from the storage server.

#include "audio/sound_manager.h"
#include "board.h"
#include "core/hl_game_config.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "shell/scene_id.h"
#include "support/listening.h"
#include "support/loopback_server.h"

namespace Harlune::Velmora {
namespace {

using support::LoopbackServer;
using support::Reply;

constexpr int kRemote = 50;
constexpr double kPatience = 120;  // seconds for a real transfer

// The built-in catalogue plus one remote song, at its end or at its front. Version 2 goes with the
// versions that Launch serves.
std::string Catalogue(const std::string& fileName, bool first = false) {
  ListSongServersConfig catalogue = *LoadAsset<ListSongServersConfig>("ListSongServers");
  catalogue.Version = 2;
  auto& songs = catalogue.ListSong;
  songs.insert(first ? songs.begin() : songs.end(),
               std::make_shared<SongDataModel>(
                   SongDataModel{.ID = kRemote, .Name = "Far Away", .SongNameDownload = fileName, .IsLocal = false}));
  return ToJson(catalogue);
}

// Runs the game against a local server that plays the storage server. A test calls Launch to get
// the catalogue, ServeSong to set the two files, and then chooses or previews the song. Launch may
// be called again: it replaces the player and gives it a new data folder, so nothing downloaded
// before is found.
class DownloadedSong : public testing::Test {
 protected:
  // Eight tiles: the duet counts twice, '-' and '.' add none.
  static constexpr char kChart[] = "oOo-o.ooo";

  void Launch(const std::string& fileName = "far_away", bool first = false) {
    // In a folder of its own, as a catalogue that was served is listed for one run only.
    player.emplace(HeadlessOptions{.dataFolder = folder / ("data" + std::to_string(++runs))}, [&] {
      HLGameConfig::Instance().URLStorages = {server.Address()};
      server.Serve("/GameConfigVersion.json", {R"({"Version": 2, "VersionSongServes": 2})"});
      server.Serve("/ListSongServers.json", {Catalogue(fileName, first)});
    });
    // The catalogue arrives some time after the start, so the song is looked for until it is
    // listed.
    ASSERT_TRUE(
        player->StepUntil([] { return GameManager::Instance().ListSong.GetSongData(kRemote) != nullptr; }, kPatience));
    // A built-in clip serves as the remote song's audio, so tests can tell by its frame count that
    // it was loaded.
    audio = *Resources::Bytes("Music/ode_to_joy_clip.ogg");
  }
  // A later call changes what the next request gets, which the failure cases rely on.
  void ServeSong(const Reply& audio, const Reply& chart) {
    server.Serve("/Music/far_away.ogg", audio);
    server.Serve("/Music/far_away.json", chart);
  }
  // From the first Pawkeys board, the tutorial's, to the song's row in the list.
  const Pawkeys::SongRow& FindFarAway() {
    bot().Enter();
    return bot().FindSongRow("Far Away");
  }
  void ChooseFarAway() {
    player->Tap(*FindFarAway().GetObject().Find("Play"));
    player->WaitForScene(SceneID::LoadingScene);
  }
  // Asks for sound in the output, not just for a voice that is playing: a peak above 0.005 within
  // 0.3 s.
  bool IsAudible() { return support::Peak(support::Listen(*player, 0.3)) > 0.005f; }
  long RequestsFor(const std::string& file) const { return std::ranges::count(server.Requests(), "/Music/" + file); }
  // Makes a new bot at each call, as one made before a second Launch would hold a player that is
  // gone.
  support::PawkeysBot& bot() { return bots.emplace(*player); }

  std::string audio;
  int runs = 0;
  // Members are destroyed in reverse order, so the bot goes before the player it uses, and the
  // player before the server and the folder.
  support::TempFolder folder;
  LoopbackServer server;
  std::optional<support::Player> player;
  std::optional<support::PawkeysBot> bots;
};

TEST_F(DownloadedSong, IsFetchedBehindTheLoadingBarAndPlaysWithItsChart) {
  Launch();
  // The audio is held until Release, so the bar can be seen about halfway with only the chart
  // here.
  ServeSong({.body = audio, .isHeld = true}, {Chart(kChart)});
  ChooseFarAway();
  ASSERT_TRUE(
      player->StepUntil([] { return Board::ShowsText("Loading 49%") || Board::ShowsText("Loading 50%"); }, kPatience));
  EXPECT_TRUE(Board::Find("Cancel"));
  server.Release();
  player->WaitForScene(SceneID::PawkeysMainGame, kPatience);
  player->Step(0.1);

  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, kRemote);
  EXPECT_EQ(PawkeysBot::Game().ListTilesData.size(), 8);
  EXPECT_EQ(ClipSoundManager::Instance().SongClip()->frames, Resources::GetClip("Music/ode_to_joy_clip")->frames);
  EXPECT_EQ(DataFolder::Read("Music/far_away.ogg"), audio);
  bot().Start();
  bot().PlayTiles(3);
  EXPECT_TRUE(Board::Song().IsPlaying());
  EXPECT_TRUE(IsAudible());

  // Once downloaded, it plays from the data folder.
  GameManager& game = GameManager::Instance();
  game.ChangeSceneWithAds(SceneID::MenuHome, "Pawkeys");
  player->ReachHome();
  game.PlaySongWithMode(game.GetSongData(kRemote));
  // One second instead of kPatience: nothing is transferred this time, as the request counts below
  // confirm.
  player->WaitForScene(SceneID::PawkeysMainGame, 1);
  EXPECT_TRUE(ClipSoundManager::Instance().HasSong());
  EXPECT_EQ(RequestsFor("far_away.ogg"), 1);
  EXPECT_EQ(RequestsFor("far_away.json"), 1);
}

TEST_F(DownloadedSong, TheTutorialKeepsABuiltInSongWhenTheCatalogueStartsWithOneToFetch) {
  Launch("far_away", true);
  // Without the remote song in front, the checks below would prove nothing.
  ASSERT_EQ(GameManager::Instance().ListSong.ListSong.front()->ID, kRemote);
  bot().Enter();
  EXPECT_TRUE(*GameManager::IsPlayingTutorialSong);
  EXPECT_TRUE(GameManager::Instance().CurrentSong->IsLocal);
  EXPECT_TRUE(ClipSoundManager::Instance().HasSong());
  EXPECT_FALSE(PawkeysBot::Game().ListTilesData.empty());
  EXPECT_EQ(RequestsFor("far_away.ogg"), 0);
}

TEST_F(DownloadedSong, ItsPreviewStartsOnceItsAudioIsDownloaded) {
  Launch();
  ServeSong({audio}, {Chart(kChart)});
  const Object& listen = *FindFarAway().GetObject().Find("Listen");
  player->Tap(listen);
  ASSERT_TRUE(player->StepUntil([] { return Board::Song().IsPlaying(); }, kPatience));
  EXPECT_EQ(Board::Song().GetClip()->frames, Resources::GetClip("Music/ode_to_joy_clip")->frames);
  EXPECT_TRUE(IsAudible());
  player->Tap(listen);
  EXPECT_FALSE(IsAudible());

  // Makes the next Listen fetch the audio again.
  DataFolder::Remove("Music/far_away.ogg");
  player->Tap(listen);
  player->Tap("Close");  // before the audio is here
  player->Step(1);
  // The download runs to its end although the list was closed, but must not start to play.
  EXPECT_TRUE(DataFolder::Exists("Music/far_away.ogg"));
  EXPECT_FALSE(IsAudible());
  // A preview needs the audio alone.
  EXPECT_EQ(RequestsFor("far_away.json"), 0);
}

TEST_F(DownloadedSong, APreviewThatArrivesAfterAnotherSongWasChosenLeavesThatSongAlone) {
  Launch();
  ServeSong({.body = audio, .isHeld = true}, {Chart(kChart)});
  const std::string other = *Resources::Bytes("Music/fur_elise_clip.ogg");
  server.Serve("/Music/far_two.ogg", {other});
  server.Serve("/Music/far_two.json", {Chart(kChart)});
  GameManager& game = GameManager::Instance();
  // Added to the running game's list, since the catalogue served holds a single remote song.
  game.ListSong.ListSong.push_back(std::make_shared<SongDataModel>(
      SongDataModel{.ID = kRemote + 1, .Name = "Far Two", .SongNameDownload = "far_two", .IsLocal = false}));

  player->Tap(*FindFarAway().GetObject().Find("Listen"));
  player->Step(0.5);
  player->Tap("Close");
  // The first song's audio is still held here, so the second overtakes it.
  game.PlaySongWithMode(game.GetSongData(kRemote + 1));
  player->WaitForScene(SceneID::LoadingScene);
  player->WaitForScene(SceneID::PawkeysMainGame, kPatience);
  const int frames = Resources::GetClip("Music/fur_elise_clip")->frames;
  ASSERT_TRUE(ClipSoundManager::Instance().SongClip());
  EXPECT_EQ(ClipSoundManager::Instance().SongClip()->frames, frames);

  server.Release();
  ASSERT_TRUE(player->StepUntil([] { return DataFolder::Exists("Music/far_away.ogg"); }, kPatience));
  // Leaves time for the late arrival to show, if it were to replace the song.
  player->Step(0.5);
  EXPECT_EQ(SoundManager::Instance().CurrentSongLoaded(), kRemote + 1);
  EXPECT_EQ(ClipSoundManager::Instance().SongClip()->frames, frames);
  EXPECT_FALSE(IsAudible());
}

TEST_F(DownloadedSong, YumbleFetchesItTheSameWay) {
  Launch();
  ServeSong({audio}, {Chart(kChart)});
  GameManager& game = GameManager::Instance();
  game.Mode = GameMode::Yumble;
  // Yumble has a list of its own, so the song has to be put there before it can be looked up.
  game.YB_ListSong.ListSong.push_back(game.ListSong.GetSongData(kRemote));
  game.PlaySongWithMode(game.YB_ListSong.GetSongData(kRemote));
  player->WaitForScene(SceneID::YumbleMainGame, kPatience);
  EXPECT_EQ(ClipSoundManager::Instance().SongDataString(), Chart(kChart));
  EXPECT_TRUE(ClipSoundManager::Instance().SongClip());
}

// Whatever the server gives, the player gets the failure panel, and from it the home menu or the song. A file that
// came but can't be played is not fetched again in the same run, so the case after it starts the game anew.
TEST_F(DownloadedSong, AMissingOrBrokenFileShowsTheFailurePanel) {
  // The first title is for a file that didn't come, the second for one that came but can't be
  // used.
  constexpr char kFailed[] = "Download failed", kRefused[] = "Song can't be played";
  Launch();
  const std::tuple<const char*, std::pair<Reply, Reply>, const char*> cases[] = {
      {"no audio", {{.status = 404}, {Chart(kChart)}}, kFailed},
      {"no chart", {{audio}, {.status = 404}}, kFailed},
      {"not audio", {{"<html>not found</html>"}, {Chart(kChart)}}, kRefused},
      {"audio cut short", {{audio.substr(0, audio.size() / 3)}, {Chart(kChart)}}, kRefused},
      {"not a chart", {{audio}, {R"({"error": "no such file"})"}}, kRefused},
      {"broken chart", {{audio}, {Chart(kChart).substr(0, 30)}}, kRefused},
  };
  for (const auto& [name, replies, title] : cases) {
    SCOPED_TRACE(name);
    ServeSong(replies.first, replies.second);
    // Otherwise a good file from the case before would be used without a request.
    for (const char* file : {"Music/far_away.ogg", "Music/far_away.json"}) DataFolder::Remove(file);
    ChooseFarAway();
    player->WaitFor("Failed", kPatience);
    EXPECT_TRUE(Board::ShowsText(title));
    EXPECT_FALSE(Board::Find("Progress"));
    // Compares addresses, not text: it works because the cases hold pointers to these same two
    // arrays.
    if (title == kRefused) {
      // The download of a good file may still be under way when the other file is refused; once it has landed, a
      // reload asks for nothing more.
      const bool isAudioGood = replies.first.body == audio, isChartGood = replies.second.body == Chart(kChart);
      ASSERT_TRUE(player->StepUntil(
          [&] {
            return (!isAudioGood || DataFolder::Exists("Music/far_away.ogg")) &&
                   (!isChartGood || DataFolder::Exists("Music/far_away.json"));
          },
          kPatience));
      // Counted before the reload, which has to fail again from the files already here.
      const auto requests = server.Requests().size();
      player->Tap("Reload");
      player->WaitFor("Failed", kPatience);
      EXPECT_TRUE(Board::ShowsText(title));
      EXPECT_EQ(server.Requests().size(), requests);
    }
    player->Tap("Back");
    player->ReachHome();
    player->Step(0.5);
    if (title == kRefused) Launch();
  }

  // The last case has restarted the game, so nothing is refused yet. Once the server recovers,
  // Reload alone must lead into the song.
  ServeSong({audio}, {.status = 500});
  ChooseFarAway();
  player->WaitFor("Failed", kPatience);
  ServeSong({audio}, {Chart(kChart)});
  player->Tap("Reload");
  player->WaitForScene(SceneID::PawkeysMainGame, kPatience);
  EXPECT_EQ(PawkeysBot::Game().ListTilesData.size(), 8);
}

TEST_F(DownloadedSong, ANameCannotReachOutsideTheDataFolder) {
  // From data1/Music, two levels up is the folder that holds data1, so the name points at
  // "outside" in there.
  Launch("../../outside");
  // Playable files lie at that place, so the song would start if they were read. Write gives a
  // value that tests false on success.
  ASSERT_FALSE(Files::Write(folder / "outside.ogg", audio));
  ASSERT_FALSE(Files::Write(folder / "outside.json", Chart(kChart)));
  ChooseFarAway();
  player->WaitFor("Failed", kPatience);
  EXPECT_EQ(RequestsFor("outside.ogg") + RequestsFor("outside.json"), 0);
  // The file there must not be overwritten either.
  EXPECT_EQ(Files::Read(folder / "outside.json"), Chart(kChart));
  player->Tap("Back");
  player->ReachHome();
}

}  // namespace
}  // namespace Harlune::Velmora
