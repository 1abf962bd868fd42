/*
 * Checks how songs are found, downloaded, refused, played and previewed, by the sound manager and
 * by the clip manager of the tile modes. The fixture offers one built-in song and one that lives
 * on a loopback server. A load is judged by the events it posts, the chart text it leaves and the
 * requests the server saw. Replies can be replaced or held back to force failures and particular
 * orders of arrival. Files in the data folder outlive a restart, so tests that repeat a download
 * delete them first.
 */
#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/storage/storage_manager.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "support/core_fixture.h"
#include "support/loopback_server.h"

namespace support {
namespace {

using enum HLEventID;

SongRef Song(int id, const std::string& name, bool isLocal) {
  return std::make_shared<SongDataModel>(SongDataModel{.ID = id, .SongNameDownload = name, .IsLocal = isLocal});
}

// Real audio from the game's own resources, since made-up bytes would be refused as a song.
std::string ShortAudio() { return Resources::Bytes("Sounds/handclap.ogg").value(); }

// The least that passes for a chart. The number serves as a mark, so that tests can tell one chart
// from another.
std::string ChartOf(float secondsPerTile) {
  return R"({"DurationNote": )" + std::to_string(secondsPerTile) +
         R"(, "eventList": [{"StartTime": 1, "EndTime": 2}]})";
}

// Encrypts with the settings and key of the saves, the form in which a built-in chart may also
// come.
std::string Encrypted(const std::string& text) { return HLGameConfig::SaveSetting().WithValue("", kSaveKey, text); }

struct Songs : CoreFixture {
  // Some tests call this again to begin a new run. That restarts the game, puts the remote song's
  // good replies back and starts a fresh record of posts.
  void SetUp() override {
    Restart();
    for (const std::string folderName : {"Music", "YumbleMusic"}) {
      Resources::Override(folderName + "/local_clip.ogg", ShortAudio());
      // The chart text names its folder, which shows where a load really read from.
      Resources::Override(folderName + "/local.json", folderName + " chart");
    }
    StorageManager::Instance().SetupURLBackup({server.Address()});
    server.Serve("/Music/remote.ogg", {ShortAudio()});
    server.Serve("/Music/remote.json", {ChartOf(0.5f)});
    posts.emplace(
        std::initializer_list<HLEventID>{LoadSongDownloadStart, LoadSongMP3Success, LoadSongSuccess, LoadSongFailed});
  }
  static SoundManager& Sound() { return SoundManager::Instance(); }
  static ClipSoundManager& Clips() { return ClipSoundManager::Instance(); }
  // Returns the events posted since the last Take, so those left by earlier steps in a test are
  // included.
  std::vector<HLEventID> Load(const SongRef& song) {
    Sound().LoadSong(song);
    FinishDownloads();
    return posts->Take();
  }

  const SongRef local = Song(1, "local", true), remote = Song(2, "remote", false);
  LoopbackServer server;
  std::optional<Posts<HLEventID>> posts;
};

TEST_F(Songs, ABuiltInSongLoadsWithoutADownloadAndPlaysFromTheLatency) {
  EXPECT_THAT(Load(local), ElementsAre(LoadSongMP3Success, LoadSongSuccess));
  EXPECT_EQ(Sound().SongDataString, "Music chart");
  EXPECT_NEAR(Sound().SoundLength, Resources::GetClip("Sounds/handclap")->Length(), 0.001);
  EXPECT_FALSE(IsAudible());

  GameManager::Instance().RemoteConfigData().MusicTimeLatency = -0.25f;
  Sound().UpdateMusicLatency();
  // With a latency of -0.25 s, a start at 0.75 begins at 0.5. A start at 0.1 would fall at -0.15
  // and is held at 0.
  for (const auto& [time, start] : {std::pair(0.75f, 0.5f), {0.1f, 0}}) {
    Sound().PlaySong(time);
    EXPECT_NEAR(Sound().GetCurrentSongTime(), start, 0.001);
    EXPECT_TRUE(IsAudible());
  }
  // Loading the same song again takes it back to the beginning.
  EXPECT_THAT(Load(local), ElementsAre(LoadSongMP3Success, LoadSongSuccess));
  EXPECT_EQ(Sound().GetCurrentSongTime(), 0);
  Sound().ChangeMusicSetting();
  Sound().PlaySong(0);
  EXPECT_FALSE(IsAudible());
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Songs, AMissingSongIsDownloadedOnceAndKept) {
  // The preview starts the download, and the load that follows must join it instead of asking the
  // server again.
  Sound().LoadSongListening(remote, nullptr, false);
  EXPECT_TRUE(Sound().IsDownloadSong(2));
  EXPECT_THAT(Load(remote), ElementsAre(LoadSongDownloadStart, LoadSongMP3Success, LoadSongSuccess));
  EXPECT_EQ(Sound().SongDataString, ChartOf(0.5f));
  EXPECT_EQ(Sound().CurrentDownloadProcess, 1);
  Sound().PlaySong(0);
  EXPECT_TRUE(IsAudible());

  Load(local);
  // Changing the stored chart proves that the second load reads the disk: the server still has the
  // 0.5 version.
  Save("Music/remote.json", ChartOf(0.25f));
  EXPECT_THAT(Load(remote), ElementsAre(LoadSongMP3Success, LoadSongSuccess));
  EXPECT_EQ(Sound().SongDataString, ChartOf(0.25f));
  // Covers the whole test: one request for each file across a preview and two loads.
  EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre("/Music/remote.ogg", "/Music/remote.json"));
}

// A file that came but can't be used is not fetched again while the game runs: each case starts a new run.
TEST_F(Songs, AFileThatIsNotAudioOrAChartIsRefusedForTheRun) {
  // Five MiB of spaces after the opening brace leave the JSON valid, so only its size can be the
  // reason to refuse it.
  const std::string tooLarge = ChartOf(0.5f).insert(1, std::string(5 << 20, ' '));
  const std::string audio = ShortAudio();
  const std::tuple<const char*, Reply, Reply> cases[] = {
      {"empty audio", {""}, {ChartOf(0.5f)}},
      {"not audio", {"<html>"}, {ChartOf(0.5f)}},
      {"audio cut", {audio.substr(0, 100)}, {ChartOf(0.5f)}},
      {"not a chart", {audio}, {"<html>"}},
      {"an error's record", {audio}, {R"({"error": "no such file"})"}},
      {"a chart cut", {audio}, {ChartOf(0.5f).substr(0, 30)}},
      {"too large a chart", {audio}, {tooLarge}},
  };
  for (const auto& [name, audioReply, chartReply] : cases) {
    SCOPED_TRACE(name);
    // A refusal lasts for the run, so each case needs a new one. The files must go as well, or
    // what an earlier case stored would be used instead of the reply.
    SetUp();
    for (const char* file : {"Music/remote.ogg", "Music/remote.json"}) DataFolder::Remove(file);
    server.Serve("/Music/remote.ogg", audioReply);
    server.Serve("/Music/remote.json", chartReply);
    EXPECT_THAT(Load(remote), testing::Contains(LoadSongFailed));
    EXPECT_EQ(Sound().LastLoadFailure(), DownloadFailure::Refused);
    // A bad file must not be kept beside its good partner, or the pair would pass for a complete
    // song in the next run.
    EXPECT_FALSE(DataFolder::Exists("Music/remote.ogg") && DataFolder::Exists("Music/remote.json"));
    const auto requests = server.Requests().size();
    // The server now has good files, but the second load must fail without asking: the request
    // count stays the same.
    server.Serve("/Music/remote.ogg", {audio});
    server.Serve("/Music/remote.json", {ChartOf(0.5f)});
    EXPECT_THAT(Load(remote), testing::Contains(LoadSongFailed));
    EXPECT_EQ(Sound().LastLoadFailure(), DownloadFailure::Refused);
    EXPECT_EQ(server.Requests().size(), requests);
  }
  // A name that the disk can't hold.
  SetUp();
  // 300 characters are more than the 255 that common file systems allow for a name. The reply is
  // good, yet storing it fails, and that counts as a refusal too.
  const SongRef longName = Song(4, std::string(300, 'n'), false);
  server.Serve("/Music/" + longName->SongNameDownload + ".ogg", {audio});
  server.Serve("/Music/" + longName->SongNameDownload + ".json", {ChartOf(0.5f)});
  EXPECT_THAT(Load(longName), testing::Contains(LoadSongFailed));
  EXPECT_EQ(Sound().LastLoadFailure(), DownloadFailure::Refused);
  const auto requests = server.Requests().size();
  EXPECT_THAT(Load(longName), testing::Contains(LoadSongFailed));
  EXPECT_EQ(server.Requests().size(), requests);

  // What the server lacks may come later.
  SetUp();
  // The last case above served good audio, which may still be stored.
  DataFolder::Remove("Music/remote.ogg");
  server.Serve("/Music/remote.ogg", {.status = 404});
  EXPECT_THAT(Load(remote), ElementsAre(LoadSongDownloadStart, LoadSongFailed));
  // A missing file is told apart from a bad one, and the next load in the same run asks again.
  EXPECT_EQ(Sound().LastLoadFailure(), DownloadFailure::Unavailable);
  server.Serve("/Music/remote.ogg", {audio});
  EXPECT_THAT(Load(remote), testing::Contains(LoadSongSuccess));
}

// Song 3's audio is missing and its chart held back; song 2 is asked for, its audio held back too.
TEST_F(Songs, ALateChartOfASongLeftBehindIsNotTakenForTheNextOne) {
  const SongRef left = Song(3, "left", false);
  server.Serve("/Music/left.ogg", {.status = 404});
  // The two held replies are released in both orders, since either may come last on a real
  // network.
  for (const bool isLeftChartFirst : {true, false}) {
    SCOPED_TRACE(isLeftChartFirst ? "the left song's chart first" : "the chosen song's audio first");
    SetUp();
    server.Serve("/Music/left.json", {.body = ChartOf(0.25f), .isHeld = true});
    server.Serve("/Music/remote.ogg", {.body = ShortAudio(), .isHeld = true});
    Sound().LoadSongMode(left);
    // The missing audio alone fails the left song, while its chart is still on the way.
    ASSERT_TRUE(app->StepUntil([&] { return std::ranges::count(posts->seen, LoadSongFailed) == 1; }, 60));
    Clips().DownloadSong(remote);
    // The chosen song's chart is stored by now, and only its audio is outstanding when the
    // releases begin.
    ASSERT_TRUE(app->StepUntil([&] { return DataFolder::Exists("Music/remote.json"); }, 60));
    for (const char* file : isLeftChartFirst ? std::array{"/Music/left.json", "/Music/remote.ogg"}
                                             : std::array{"/Music/remote.ogg", "/Music/left.json"}) {
      server.Release(file);
      // Lets the first reply be handled completely before the second is released.
      app->Step(0.5);
    }
    FinishDownloads();
    // The left song's late chart posts nothing: each song has its own start, followed by one
    // failure or one success.
    EXPECT_THAT(posts->Take(), ElementsAre(LoadSongDownloadStart, LoadSongFailed, LoadSongDownloadStart,
                                           LoadSongMP3Success, LoadSongSuccess));
    // The left song's chart says 0.25, so 0.5 shows that it did not replace the chosen one's.
    EXPECT_EQ(Sound().SongDataString, ChartOf(0.5f));
    EXPECT_EQ(Clips().SongDataString(), ChartOf(0.5f));
    EXPECT_EQ(Sound().CurrentSongLoaded(), 2);
    // Without this the second order would find the files on disk and download nothing.
    for (const char* file : {"Music/left.json", "Music/remote.ogg", "Music/remote.json"}) DataFolder::Remove(file);
  }
}

TEST_F(Songs, ASongWithoutAChartFailsAndForgetsThePreviousOne) {
  // Leaves a chart in place, which the failed load must clear so that the new song can't be played
  // with it.
  Load(local);
  server.Serve("/Music/remote.json", {.status = 404});
  // Audio and chart arrive independently, so their two events may come in either order.
  EXPECT_THAT(Load(remote), testing::UnorderedElementsAre(LoadSongDownloadStart, LoadSongMP3Success, LoadSongFailed));
  EXPECT_EQ(Sound().SongDataString, "");
}

TEST_F(Songs, ANameCannotReachOutsideTheDataFolder) {
  // Creates the Music folder. Without it a path that climbs out through it might fail for that
  // reason alone.
  ASSERT_FALSE(DataFolder::Write("Music/other.ogg", ""));
  // From the Music folder the song's name leads to these two files. If it were followed, the audio
  // would be found and judged.
  ASSERT_FALSE(Files::Write(folder / "outside.ogg", "not audio"));
  ASSERT_FALSE(Files::Write(folder / "outside.json", "private"));
  EXPECT_THAT(Load(Song(3, "../../outside", true)), ElementsAre(LoadSongDownloadStart, LoadSongFailed, LoadSongFailed));
  // The file outside must not be deleted as bad audio either.
  EXPECT_TRUE(Files::Exists(folder / "outside.ogg"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Songs, ASongTheDiskCannotHoldIsNoFailureToSaveProgress) {
  const std::string name(300, 'n');
  server.Serve("/Music/" + name + ".ogg", {ShortAudio()});
  server.Serve("/Music/" + name + ".json", {ChartOf(0.5f)});
  testing::internal::CaptureStderr();
  EXPECT_THAT(Load(Song(3, name, false)), testing::Contains(LoadSongFailed));
  // The failure is reported on stderr but not kept as the data folder's first failure, which is
  // for progress that could not be saved.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("File name too long"));
  EXPECT_FALSE(DataFolder::FirstFailure());
}

TEST_F(Songs, AskingForThePlayingPreviewRestartsOrStopsIt) {
  Sound().LoadSongListening(local, nullptr, false);
  Sound().PlaySongListen();
  app->Step(0.5);
  // The last argument decides what asking for the playing song does: true restarts it from 0,
  // false stops it.
  Sound().LoadSongListening(local, nullptr, true);
  EXPECT_TRUE(Sound().IsPlayingSong(1));
  EXPECT_EQ(Sound().GetCurrentSongTime(), 0);
  Sound().LoadSongListening(local, nullptr, false);
  EXPECT_FALSE(Sound().IsPlayingSong(1));
  EXPECT_FALSE(IsAudible());
}

TEST_F(Songs, TheLastSongsPreviewLoopsOnceDownloadedAndAGameLoadEndsIt) {
  GameManager::Instance().Mode = GameMode::Pawkeys;
  GameManager::Instance().ListSong.ListSong = {remote};
  Prefs::SetInt("last_song_id", 2);
  Sound().ListenLastSong(false);
  FinishDownloads();
  const float length = Resources::GetClip("Sounds/handclap")->Length();
  // Steps just past the end of the clip. Sound after that means that the preview has looped.
  app->Step(length + 0.1);
  // Asking again for the last song leaves the running preview alone: its position is not set back
  // to 0.
  Sound().ListenLastSong(false);
  EXPECT_TRUE(Sound().IsListeningSong(2));
  EXPECT_GT(Sound().GetCurrentSongTime(), 0);
  EXPECT_TRUE(IsAudible());

  Resources::Override("Music/local.json", Encrypted("secret chart"));
  // Loading for a game ends the preview and decrypts the chart on the way.
  Sound().LoadSongMode(local);
  EXPECT_FALSE(Sound().IsListeningSong(1));
  EXPECT_EQ(Sound().SongDataString, "secret chart");
  // Starts 0.1 s before the end and runs for 0.3 s, which would be well into a second round if it
  // looped.
  Sound().PlaySong(length - 0.1f);
  app->Step(0.3);
  EXPECT_FALSE(IsAudible()) << "a game's song does not loop";
}

TEST_F(Songs, ThePlayerEndsAFifthOfASecondEarlyAndCanStartAgain) {
  FMODHelper player;
  const std::string bytes = ShortAudio();
  ASSERT_TRUE(player.LoadSound(std::span(bytes), true, false));
  // The end counts from 200 ms before the real one: starting 250 ms short is still playing, 150 ms
  // short is already over.
  player.PlaySound(player.SoundLength - 250);
  EXPECT_FALSE(player.IsEndSong());
  player.PlaySound(player.SoundLength - 150);
  EXPECT_TRUE(player.IsEndSong());
  EXPECT_FALSE(player.IsPlaying);
  // Lifting the pause does not revive a song that has ended; only Resume with a position does.
  player.SetPaused(false);
  app->Step(0.5);
  EXPECT_TRUE(player.IsEndSong());
  player.Resume(0);
  EXPECT_TRUE(IsAudible());
}

TEST_F(Songs, EachTileModeTakesItsOwnFilesAndNeverThePreviousSongs) {
  Resources::Override("Music/local.json", Encrypted("secret chart"));
  Clips().LoadSongMode(*local, GameMode::Pawkeys);
  EXPECT_EQ(Clips().SongDataString(), "secret chart");
  // The same song in another mode reads the other folder, and its chart is plain text here, not
  // encrypted.
  Clips().LoadSongMode(*local, GameMode::Yumble);
  EXPECT_EQ(Clips().SongDataString(), "YumbleMusic chart");
  // Something is playing before the next load, so the silence checked below shows that the old
  // clip was dropped.
  Clips().PlaySong(0);

  // Seen from the YumbleMusic folder this name leads to a chart that exists in Music. It must be
  // refused, and the chart loaded before must not remain.
  Clips().LoadSongMode(*Song(3, "../Music/local", true), GameMode::Yumble);
  Clips().PlaySong(0);
  EXPECT_EQ(Clips().SongDataString(), "");
  EXPECT_FALSE(IsAudible());
}

TEST_F(Songs, ATileSongKeepsTimeThroughPausesSpeedAndSilence) {
  Sound().ChangeMusicSetting();
  Clips().UpdateMusicLatency(0.1f);
  Clips().ListenSong(*local, GameMode::Pawkeys);
  // The song is not paused, so this changes nothing: the time stays at the start of 0 plus the
  // latency of 0.1.
  Clips().ResumeSong(1);
  EXPECT_FLOAT_EQ(Clips().Audio().Time(), 0.1f);
  // Turning the music back on does not by itself bring back a song that was started in silence.
  Sound().ChangeMusicSetting();
  EXPECT_FALSE(IsAudible());

  Clips().SetPauseSong(true);
  app->Step(0.3);
  Clips().ChangeSpeed(2);
  Clips().ResumeSong(0.2f);
  app->Step(0.5);
  // Resumed at 0.2 plus the latency of 0.1, then 0.5 s at double speed adds 1, which makes 1.3.
  // The 0.3 s spent paused adds nothing.
  EXPECT_NEAR(Clips().Audio().Time(), 1.3, 0.06);
  // With the latency this would be -0.9, so it is held at 0.
  Clips().PlaySong(-1);
  EXPECT_EQ(Clips().Audio().Time(), 0);
  EXPECT_TRUE(IsAudible());
}

}  // namespace
}  // namespace support
