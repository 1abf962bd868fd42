/*
 * Drives the loading scene through a simulated player, from the home menu to a small registered
 * target scene, with songs fetched from a loopback server. The fixture builds the server and then
 * the player, whose setup points the game at that server. A test may serve the song's audio and
 * chart, start the load with the download as its action, and then watch the texts, buttons and
 * current scene.
 */
#include <gmock/gmock.h>

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "engine/host/time.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "shell/hl_scene_manager.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;

constexpr int kTarget = 8;
constexpr double kPatience = 120;  // seconds for a real transfer

class LoadingScene : public testing::Test {
 protected:
  LoadingScene() { player.ReachHome(); }

  void Prepare() {
    Scenes::Register(kTarget, {"Target", [](Object&) {}});
    HLGameConfig::Instance().URLStorages = {server.Address()};
  }
  // Both bodies are resources of the game, so LoadSong gets real content. A held reply stays
  // unfinished until server.Release(), which the chart test below relies on.
  void ServeSong(bool isAudioHeld, bool isChartHeld = false) {
    server.Serve("/Music/far_away.ogg",
                 {.body = *Resources::Bytes("Music/ode_to_joy_clip.ogg"), .isHeld = isAudioHeld});
    server.Serve("/Music/far_away.json", {.body = *Resources::Text("Music/ode_to_joy"), .isHeld = isChartHeld});
  }
  void DownloadSong() {
    // The action captures the shared pointer by value, which keeps the model alive for as long as
    // the load holds the action.
    const auto song = std::make_shared<SongDataModel>(SongDataModel{.ID = 99, .SongNameDownload = "far_away"});
    scenes().LoadScene(kTarget, [song] { SoundManager::Instance().LoadSong(song); });
    player.WaitForScene(SceneID::LoadingScene);
  }
  double SecondsToReach(int scene) {
    const double start = Time::Now();
    player.Frame();
    player.WaitForScene(scene);
    return Time::Now() - start;
  }
  static HLSceneManager& scenes() { return HLSceneManager::Instance(); }

  // Declared before the player because Prepare reads server.Address(). Destruction runs in
  // reverse, so the player goes first.
  LoopbackServer server;
  Player player{{}, [this] { Prepare(); }};
};

TEST_F(LoadingScene, LingersOnlyOnItsFirstVisit) {
  EXPECT_EQ(scenes().CurrentSceneSave, SceneID::MenuHome);
  scenes().LoadScene(kTarget);
  player.Step(1);
  EXPECT_EQ(scenes().CurrentSceneSave, SceneID::LoadingScene);
  EXPECT_TRUE(player.ShowsText("Loading 90%"));
  EXPECT_FALSE(player.Find("Cancel"));
  // One second has already been stepped, so the first visit lasts about two seconds in all.
  EXPECT_NEAR(SecondsToReach(kTarget), 1, 0.1);

  scenes().LoadScene(SceneID::MenuHome);
  EXPECT_LT(SecondsToReach(SceneID::MenuHome), 0.1);
}

TEST_F(LoadingScene, CanBeBypassed) {
  // With false as the last argument the target is current after a single frame and the action is
  // not run.
  scenes().LoadScene(
      kTarget, [] { FAIL(); }, false);
  player.Frame();
  EXPECT_EQ(scenes().CurrentScene(), kTarget);

  scenes().LoadSceneAsync("MenuHome", 1.5f);
  EXPECT_NEAR(SecondsToReach(SceneID::MenuHome), 1.5, 0.1);
  EXPECT_EQ(HLSceneManager::GetSceneName(kTarget), "Target");
  EXPECT_EQ(HLSceneManager::GetSceneName(kTarget + 1), std::nullopt);
}

TEST_F(LoadingScene, ReloadTriesAFailedDownloadAgain) {
  // Nothing is served yet, so this download has to fail.
  DownloadSong();
  player.WaitFor("Failed", kPatience);
  EXPECT_FALSE(player.Find("Progress"));
  // A failed load waits on its panel: three more seconds do not carry the player on to the target.
  player.Step(3);
  EXPECT_EQ(scenes().CurrentScene(), SceneID::LoadingScene);

  ServeSong(false);
  player.Tap("Reload");
  player.WaitForScene(kTarget, kPatience);
  EXPECT_EQ(SoundManager::Instance().CurrentSongLoaded(), 99);
}

// The connection is blamed only when no whole answer came.
TEST_F(LoadingScene, TheFailurePanelTellsAServerWithoutTheSongFromAFailedConnection) {
  // The 404 and the 503 are whole answers and share one message. The body that is cut short is
  // not, and blames the connection.
  const std::pair<Reply, const char*> cases[] = {
      {{.status = 404}, "This song isn't available now.\nPlease try again later."},
      {{.status = 503}, "This song isn't available now.\nPlease try again later."},
      {{.body = std::string(40000, 'x'), .isCutShort = true},
       "The song could not be loaded.\nPlease check your connection."},
  };
  for (const auto& [reply, reason] : cases) {
    SCOPED_TRACE(reason);
    server.Serve("/Music/far_away.ogg", reply);
    server.Serve("/Music/far_away.json", {.body = *Resources::Text("Music/ode_to_joy")});
    DownloadSong();
    player.WaitFor("Failed", kPatience);
    EXPECT_TRUE(player.ShowsText("Download failed"));
    EXPECT_TRUE(player.ShowsText(reason));
    player.Tap("Back");
    player.ReachHome();
  }
}

TEST_F(LoadingScene, ADownloadShowsItsProgressAndCanBeGivenUpForTheMenu) {
  ServeSong(true);
  DownloadSong();
  // The held audio stops the count near half, and 49 and 50 are both accepted.
  ASSERT_TRUE(
      player.StepUntil([] { return Player::ShowsText("Loading 49%") || Player::ShowsText("Loading 50%"); }, kPatience));
  player.Tap("Cancel");  // while the server sends nothing
  player.Step(0.1);
  EXPECT_TRUE(player.ShowsText("Download stopped"));
  EXPECT_FALSE(player.ShowsText("Download failed"));
  EXPECT_EQ(Http::PendingCount(), 0);
  player.Tap("Back");
  player.ReachHome();
  EXPECT_FALSE(scenes().LoadingAction());
}

// A chart's download cannot be cancelled; the player is let go all the same, and not taken on when it ends.
TEST_F(LoadingScene, ACancelWhileTheChartIsHeldBackStaysCancelled) {
  ServeSong(false, true);
  DownloadSong();
  ASSERT_TRUE(player.StepUntil([] { return Player::ShowsText("Loading 100%"); }, kPatience));
  player.Tap("Cancel");
  player.Step(0.1);
  EXPECT_TRUE(player.ShowsText("Download stopped"));
  server.Release();
  ASSERT_TRUE(player.StepUntil([] { return DataFolder::Exists("Music/far_away.json"); }, kPatience));
  // The chart is on disk by now, so this second gives a load that was not really cancelled the
  // time to move on.
  player.Step(1);
  EXPECT_EQ(scenes().CurrentScene(), SceneID::LoadingScene);
  player.Tap("Reload");
  player.WaitForScene(kTarget, kPatience);
}

}  // namespace
}  // namespace Harlune
