/*
 * Checks that saving goes through a data folder that is itself a link, yet does not follow a link
 * planted at a name the game writes to. A table pairs such a name with an action that causes the
 * write and confirms that the data arrived. The loop plants a link to an outside file, runs the
 * action, waits for the disk and then verifies that the outside file is unchanged.
 */
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "core/storage/storage_manager.h"
#include "engine/storage/prefs.h"
#include "engine/storage/record_json.h"
#include "support/core_fixture.h"
#include "support/loopback_server.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// A data folder that is a link, as is its Music folder: the player's own choice.
struct LinkedDataFolder : CoreFixture {
  void SetUp() override {
    fs::create_directories(folder / "elsewhere/data");
    fs::create_directories(folder / "songs");
    fs::create_directory_symlink(folder / "elsewhere/data", folder / "data");
    fs::create_directory_symlink(folder / "songs", folder / "elsewhere/data/Music");
    // Comes after the links are laid, so that the base fixture already meets the data folder as a
    // link.
    CoreFixture::SetUp();
  }
};

TEST_F(LinkedDataFolder, ALinkPlantedInItNeverLeadsAWriteOutside) {
  LoopbackServer server;
  server.Serve("/Music/song.ogg", {"the song"});
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"settings.json.tmp",
       [&] {
         Prefs::SetInt("music_status", 0);
         app->Frame();
         Restart();
         // The fallback of 1 differs from the stored 0, so a setting lost over the restart would
         // show.
         EXPECT_EQ(Prefs::GetInt("music_status", 1), 0);
       }},
      {"user_data.tmp",
       [&] {
         ProfileManager::Instance().Initialize();
         ProfileManager::Instance().SetCoin(5);
         app->Step(0.5);
         EXPECT_EQ(FromJson<UserDataModel>(Saved("user_data"))->Coin, 5);
       }},
      {"RemoteConfigData.tmp",
       [&] {
         GameManager::Instance().UpdateNewRemoteconfig(
             std::make_shared<RemoteConfigDataModel>(RemoteConfigDataModel{.ABSegment = "b"}), true);
         app->Frame();
         EXPECT_EQ(FromJson<RemoteConfigDataModel>(Saved("RemoteConfigData"))->ABSegment, "b");
       }},
      {"analytics.jsonl",
       [&] {
         TrackingManager::Instance().LogEvent("level_start");
         app->Frame();
         DataFolder::FinishWrites();
         // Here the link sits at the log's own name, and an ordinary file must have taken its
         // place.
         EXPECT_FALSE(fs::is_symlink(DataFolder::Path() + "/" + services::LocalAnalytics::kFile))
             << "the link is replaced";
         EXPECT_EQ(CountLogged("level_start"), 1);
         ProfileManager::Instance().Initialize();
         app->Step(0.5);
         EXPECT_NE(Saved("user_data"), "") << "and the game saves";
       }},
      {"Music/song.ogg.tmp",
       [&] {
         StorageManager::Instance().SetupURLBackup({server.Address()});
         bool done = false;
         StorageManager::Instance().DownloadFile(
             "Music/song.ogg", false, [&] { done = true; }, [] {}, [](float) {});
         FinishDownloads();
         EXPECT_TRUE(done);
         // Read at the far end of the Music link, which shows that the player's own link is still
         // followed.
         EXPECT_EQ(Files::Read(folder / "songs/song.ogg"), "the song");
       }},
  };
  for (const auto& [name, write] : cases) {
    SCOPED_TRACE(name);
    // Starts the app anew, so that a case does not run on the state of the one before.
    Restart();
    StartAnalytics();
    const std::string outside = folder / "outside";
    // A false result means that the write succeeded, and likewise for FirstFailure below.
    ASSERT_FALSE(Files::Write(outside, "the player's own file"));
    fs::create_symlink(outside, DataFolder::Path() + "/" + name);
    write();
    // Writes may still be under way when the action returns, so the outside file is read after
    // they finish.
    DataFolder::FinishWrites();
    EXPECT_EQ(Files::Read(outside), "the player's own file");
    EXPECT_FALSE(DataFolder::FirstFailure());
    // Removes whatever now has this name. If it is still the link, the link goes and its target
    // stays.
    fs::remove(DataFolder::Path() + "/" + name);
  }
}

}  // namespace
}  // namespace support
