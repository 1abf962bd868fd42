/*
 * Drives StorageManager's downloads against two loopback servers, a primary and a backup, and
 * checks the outcome, the reason for a failure, the log and the file left behind. The fixture's
 * callbacks gather results in its fields, and Outcome waits for the downloads before handing over
 * and clearing the text. Broken connections may lead on to the backup, while error statuses and
 * cancels end the download. Further tests cover disk trouble, redirects and names that lead out of
 * the data folder.
 */
#include <sched.h>
#include <sys/mount.h>

#include <cstring>

#include "core/storage/storage_manager.h"
#include "services/reachability.h"
#include "support/core_fixture.h"
#include "support/loopback_server.h"

namespace support {
namespace {

constexpr char kFile[] = "Music/song.ogg";
const std::string kBody(1000, 'x');

struct Downloads : CoreFixture {
  void SetUp() override {
    Restart();
    StartAnalytics();
    // The order matters: the first address is tried first, and the backup's body differs from
    // kBody so that a test can tell which one answered.
    UseAddresses({server.Address(), backup.Address()});
    backup.Serve("/Music/song.ogg", {"from the backup"});
  }
  static void UseAddresses(const std::vector<std::string>& urls) { StorageManager::Instance().SetupURLBackup(urls); }
  void Start(const std::string& file = kFile, bool useBackups = true, bool encrypt = false) {
    StorageManager::Instance().DownloadFile(
        file, encrypt, [this] { outcome += "success"; },
        [this] {
          // Successes and failures are appended, so a callback that ran twice would give
          // "failurefailure" and not pass for one.
          outcome += "failure";
          failures.push_back(StorageManager::Instance().LastFailure());
        },
        [this](float fraction) { progress.push_back(fraction); }, useBackups);
  }
  std::string Outcome() {
    FinishDownloads();
    // Clears the text for the next download. The lists of failures and progress keep growing until
    // a test clears them.
    return std::exchange(outcome, "");
  }
  void StartAndWaitForHalf() {
    // A held response stops part of the way until Release, which keeps the download open for as
    // long as a test needs.
    server.Serve("/Music/song.ogg", {.body = kBody, .isHeld = true});
    Start();
    ASSERT_TRUE(app->StepUntil([&] { return !progress.empty(); }));
  }

  LoopbackServer server, backup;
  std::string outcome;
  std::vector<DownloadFailure> failures;
  std::vector<float> progress;
};

TEST_F(Downloads, ProgressRisesAndTheFileAppearsWhole) {
  StorageManager::Instance().CancelDownloadFile();  // left over from an earlier download
  StartAndWaitForHalf();
  // Half of the body has arrived, yet nothing may be visible under the final name.
  EXPECT_FALSE(DataFolder::Exists(kFile));
  server.Release();
  EXPECT_EQ(Outcome(), "success");
  EXPECT_THAT(progress, ElementsAre(0.5f, 1));
  EXPECT_EQ(DataFolder::Read(kFile), kBody);
  EXPECT_THAT(LoggedLines(), IsEmpty());
}

TEST_F(Downloads, AnEncryptedFileOfUnknownLength) {
  server.Serve("/Music/song.ogg", {.body = "Für Elise", .tellsLength = false});
  Start(kFile, true, true);
  EXPECT_EQ(Outcome(), "success");
  // Without a known length no fraction can be worked out, so progress is still reported, but as 0.
  EXPECT_THAT(progress, testing::AllOf(testing::Not(IsEmpty()), testing::Each(0)));
  EXPECT_EQ(Saved(kFile), "Für Elise");
}

// While the server sends nothing more.
TEST_F(Downloads, ACancelFailsAtOnceWithoutTryingTheBackup) {
  const Posts posts{HLEventID::DownloadSongFailed};
  StartAndWaitForHalf();
  StorageManager::Instance().CancelDownloadFile();
  app->Step(0.1);
  // Reads the field directly, since Outcome would first wait for the download and hide a cancel
  // that is not immediate.
  EXPECT_EQ(outcome, "failure");
  EXPECT_EQ(Http::PendingCount(), 0);
  EXPECT_THAT(failures, ElementsAre(DownloadFailure::Cancelled));
  EXPECT_EQ(posts.seen.size(), 1u);
  EXPECT_THAT(LoggedLines(), ElementsAre(LineWithId("download_file_cancel", kFile)));
  EXPECT_FALSE(DataFolder::Exists(kFile));
}

// A 404 is an answer, unlike a broken connection, so the backup is not asked.
TEST_F(Downloads, AnErrorStatusFailsWithoutTryingTheBackup) {
  server.Serve("/Music/song.ogg", {.body = "not found", .status = 404});
  Start();
  EXPECT_EQ(Outcome(), "failure");
  EXPECT_THAT(failures, ElementsAre(DownloadFailure::Unavailable));
  EXPECT_THAT(backup.Requests(), IsEmpty());
  EXPECT_FALSE(DataFolder::Exists(kFile));
}

TEST_F(Downloads, ABrokenConnectionMovesOnOnlyWhenAllowed) {
  server.Serve("/Music/song.ogg", {.body = kBody, .isCutShort = true});
  // Covers a connection that is refused and one that breaks off in the middle of the body.
  for (const std::string& primary : {LoopbackServer::RefusingAddress(), server.Address()}) {
    SCOPED_TRACE(primary);
    UseAddresses({primary, backup.Address()});
    Start(kFile, false);
    EXPECT_EQ(Outcome(), "failure");
    EXPECT_FALSE(DataFolder::Exists(kFile));
    Start();
    EXPECT_EQ(Outcome(), "success");
    EXPECT_EQ(DataFolder::Read(kFile), "from the backup");
    // Otherwise the next round would find this file when it checks that a failed download leaves
    // none.
    DataFolder::Remove(kFile);
  }
  const std::string start = LineWithId("download_file_backup_url_start", backup.Address());
  const std::string success = LineWithId("download_file_backup_url_success", backup.Address());
  // One pair per round: the downloads that were barred from the backup log nothing.
  EXPECT_THAT(LoggedLines(), ElementsAre(start, success, start, success));

  UseAddresses({server.Address(), LoopbackServer::RefusingAddress()});
  Start();
  EXPECT_EQ(Outcome(), "failure");
  // Holds the two failures of the loop as well as this one, all with the same reason.
  EXPECT_THAT(failures, testing::Each(DownloadFailure::Connection));
}

TEST_F(Downloads, TheNameIsFittedToEachAddress) {
  HLGameConfig::Instance().ObjectStorageHost = "/objects";
  UseAddresses({server.Address() + "/objects", backup.Address()});
  // Cut short so that the download moves on and both servers record the name they were asked for.
  server.Serve("/objects/Music/why not?.ogg", {.body = kBody, .isCutShort = true});
  Start("Music/why not?.ogg");
  Outcome();
  // For an object storage address the slash is escaped too and a query is added; a plain address
  // keeps its slashes.
  EXPECT_THAT(server.Requests(), ElementsAre("/objects/Music%2Fwhy%20not%3F.ogg?alt=media"));
  EXPECT_THAT(backup.Requests(), ElementsAre("/Music/why%20not%3F.ogg"));
}

TEST_F(Downloads, TheFileIsWrittenOffTheMainThread) {
  for (const bool encrypt : {false, true}) {
    bool saved = false;
    // The call itself must return without waiting for the disk. The result then reaches the
    // callback by the next frame.
    EXPECT_FALSE(WaitsForTheDisk([&] {
      StorageManager::Instance().StorageController->SaveFile(DataFolder::Path() + "/" + kFile, kBody, encrypt,
                                                             [&](bool written) { saved = written; });
    }));
    app->Frame();
    EXPECT_TRUE(saved);
    EXPECT_EQ(encrypt ? Saved(kFile) : DataFolder::Read(kFile), kBody);
  }
}

TEST_F(Downloads, AFailedWriteIsAFailure) {
  server.Serve("/Music/song.ogg", {kBody});
  BlockWrites(kFile);
  Start();
  EXPECT_EQ(Outcome(), "failure");
  // A blocked write counts as Refused, distinct from the DiskFull of a disk without room.
  EXPECT_THAT(failures, ElementsAre(DownloadFailure::Refused));
  EXPECT_FALSE(DataFolder::Exists(kFile));
  EXPECT_THAT(LoggedNames(), ElementsAre("download_file_failed"));
}

// A disk of 64 KiB for the songs, in a mount namespace of this test's own, made before the app's threads, which share
// the namespace of the thread that starts them.
struct DownloadsToASmallDisk : Downloads {
  void SetUp() override {
    options.dataFolder = folder / "data";
    std::filesystem::create_directories(music);
    // The new namespace comes first, and making its mounts private keeps the small disk from
    // spreading to the rest of the system. A step that fails stops the chain, leaving errno for
    // the skip message.
    mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              mount("tmpfs", music.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted) GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
    Downloads::SetUp();
  }
  const std::string music = folder / "data/Music";
  bool mounted = false;
};

// Not the song's fault: it is told as a full disk, and comes once there is room.
TEST_F(DownloadsToASmallDisk, AFullDiskIsToldAsOneAndTheSongCanBeFetchedOnceThereIsRoom) {
  // 200 << 10 is 204800 bytes, well over the 65536 that the disk holds.
  server.Serve("/Music/song.ogg", {std::string(200 << 10, 'x')});
  Start();
  EXPECT_EQ(Outcome(), "failure");
  EXPECT_THAT(failures, ElementsAre(DownloadFailure::DiskFull));
  // Unmounting uncovers the ordinary folder beneath, which has the room for a second try.
  ASSERT_EQ(umount(music.c_str()), 0);
  Start();
  EXPECT_EQ(Outcome(), "success");
  EXPECT_EQ(DataFolder::Read(kFile)->size(), 200u << 10);
}

// Round in circles, or off the web: the server's fault, not the connection's.
TEST_F(Downloads, ABadRedirectIsTheServersFault) {
  UseAddresses({server.Address()});
  // The first target is the address being served, so it redirects to itself without end.
  for (const std::string& target : {std::string("/Music/song.ogg"), std::string("file:///etc/passwd"),
                                    std::string("ftp://localhost/song.ogg"), std::string("gopher://localhost/")}) {
    server.Serve("/Music/song.ogg", {.status = 302, .location = target});
    Start(kFile, false);
    EXPECT_EQ(Outcome(), "failure") << target;
    EXPECT_THAT(failures, ElementsAre(DownloadFailure::Unavailable)) << target;
    failures.clear();
  }
}

TEST_F(Downloads, NoRequestIsMadeForAnOutsideNameOfflineOrWithoutAnAddress) {
  // The names climb out of the data folder, give an absolute path or are empty.
  for (const std::string& file : {std::string("Music/../../song.ogg"), folder / "song.ogg", std::string()}) {
    Start(file);
    EXPECT_EQ(Outcome(), "failure");
  }
  // An optional tells a callback that reported false from one that never ran.
  std::optional<bool> saved;
  // This path begins with the data folder but resolves outside it. The refusal is expected before
  // the call returns, as no frame is run.
  StorageManager::Instance().StorageController->SaveFile(folder / "data/../song.ogg", kBody, false,
                                                         [&](bool written) { saved = written; });
  EXPECT_EQ(saved, false);
  services::SetNetworkReachable(false);
  Start();
  EXPECT_EQ(Outcome(), "failure");
  EXPECT_EQ(CountLogged("download_file_no_network"), 1);
  // No addresses are set up after this restart, so the next download has none to ask.
  Restart();
  Start();
  EXPECT_EQ(Outcome(), "failure");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace support
