/*
 * Runs the whole start-up against scripted local services and checks when the home menu appears,
 * what is logged and what the progress label shows. Preparations go into the Player's constructor,
 * so that they shape the start-up itself, and the expected durations are read from the app's own
 * clock. Tests that need a second launch give two Players the same data folder, one after the
 * other.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "services/ads/local_direct_ads.h"
#include "services/ads/local_mediation.h"
#include "services/analytics/local_remote_config.h"
#include "services/reachability.h"
#include "shell/hl_scene_manager.h"
#include "shell/startup/hl_game_initializer.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using testing::ElementsAre;

auto& Fetch() { return services::LocalRemoteConfig::Get().script; }

// Both ad sources are set alike, so that neither fills in for the other. The setting reaches the
// game as the remote config's file, which has to be written before the fetch.
void AskForAppOpenAds(bool available) {
  services::LocalMediation::Get().script.noFill = services::LocalDirectAds::Get().script.noFill = !available;
  ASSERT_FALSE(DataFolder::Write(services::LocalRemoteConfig::kFile, R"({"AppOpenEnableGameOpen": true})"));
}

// The suffix matches both "game_open" and "first_game_open"; their logged order is kept.
std::vector<std::string> OpenEvents() {
  std::vector<std::string> names = LoggedNames();
  std::erase_if(names, [](const std::string& name) { return !name.ends_with("game_open"); });
  return names;
}

TEST(StartUp, ReachesTheHomeMenuWhateverTheServicesDo) {
  struct Case {
    const char* name;
    double seconds;
    Action prepare;
  };
  const std::vector<Case> cases{
      {"all is well", 0.95, nullptr},
      {"offline", 0.95, [] { services::SetNetworkReachable(false); }},
      {"slow fetch", 3.1, [] { Fetch().fetchDelay = 3; }},
      {"failed fetch", 6, [] { Fetch().result = services::FetchResult::Faulted; }},
      {"failed fetch, not awaited", 0.75,
       [] {
         Fetch().result = services::FetchResult::Faulted;
         HLGameConfig::Instance().IsWaitRemoteConfigLoaded = false;
       }},
      {"ads never start", 10.8,
       [] {
         // A delay of a million seconds stands for never, so the start-up has to give up waiting
         // by itself.
         services::LocalMediation::Get().script.startDelay = services::LocalDirectAds::Get().script.startDelay = 1e6;
       }},
      {"ads fail to start", 1,
       [] {
         // A reported failure ends the wait at once: the menu comes after about 1 second, not
         // 10.8, even with app-open ads asked for.
         services::LocalMediation::Get().script.failsToStart = true;
         AskForAppOpenAds(true);
       }},
      {"ads never start, app-open ads asked for", 10.8,
       [] {
         services::LocalMediation::Get().script.startDelay = services::LocalDirectAds::Get().script.startDelay = 1e6;
         AskForAppOpenAds(true);
       }},
      {"no app-open ad, after a slow fetch that shares its time", 11,
       [] {
         // The 3 seconds of the fetch come out of the same allowance as the wait for the ad, so
         // the total stays near 11 instead of growing by 3.
         AskForAppOpenAds(false);
         Fetch().fetchDelay = 3;
       }},
      {"an app-open ad is there", 1.15, [] { AskForAppOpenAds(true); }},
  };
  for (const Case& start : cases) {
    SCOPED_TRACE(start.name);
    Player player({}, start.prepare);
    player.ReachHome();
    // The tolerance grows with the duration: 0.95 may be off by about 0.15 seconds, 10.8 by 0.64.
    EXPECT_NEAR(Time::RealNow(), start.seconds, 0.1 + start.seconds * 0.05);
    if (services::IsNetworkReachable()) {
      EXPECT_THAT(OpenEvents(), ElementsAre("first_game_open", "game_open"));
    } else {
      EXPECT_THAT(OpenEvents(), testing::IsEmpty()) << "they stay queued, since the analytics service never starts";
    }
    EXPECT_EQ(Prefs::GetInt("first_time_join_game"), 1);
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
  }
}

TEST(StartUp, ShowsItsProgressAndMarksOnlyTheFirstRun) {
  // Declared outside the loop so that the second Player finds what the first one saved.
  const TempFolder data;
  for (int run = 0; run < 2; ++run) {
    Player player({.dataFolder = data.path});
    std::vector<std::string> labels;
    // Reads the label after every frame of the splash screen and keeps it when it changes, so a
    // skipped or repeated step would show in the list.
    for (player.Frame(); Scenes::ActiveIndex() == SceneID::SplashScreen; player.Frame()) {
      const std::string& label = player.Get("Progress/Label").Get<Text>()->text;
      if (labels.empty() || labels.back() != label) labels.push_back(label);
    }
    EXPECT_THAT(labels, ElementsAre("Loading 15%", "Loading 50%", "Loading 90%", "Loading 100%"));
    if (run == 1) {
      // The log carries over from the first run: the second adds one "game_open" and no further
      // "first_game_open".
      EXPECT_THAT(OpenEvents(), ElementsAre("first_game_open", "game_open", "game_open"));
    }
  }
}

TEST(StartUp, TheOtherInitializerPlaysASongFirstAndOpensTheMenuLater) {
  const TempFolder data;
  const auto useOther = [] {
    // Registers the splash scene again under the same index, now with the other initializer on its
    // root.
    Scenes::Register(SceneID::SplashScreen, {"SplashScreen", [](Object& root) { root.Add<HL_GameInitializer>(); }});
  };
  {
    // The block ends this Player before the next one starts on the same folder, which makes the
    // next a second launch.
    Player player({.dataFolder = data.path}, useOther);
    player.WaitForScene(SceneID::LoadingScene);
    EXPECT_EQ(HLSceneManager::Instance().NewTargetScene, SceneID::MainGame);
    EXPECT_TRUE(HLSceneManager::Instance().LoadingAction());
    EXPECT_EQ(GameManager::Instance().CurrentSong->ID, HLGameConfig::Instance().FirstSongID);
  }
  Player player({.dataFolder = data.path}, [&] {
    useOther();
    AskForAppOpenAds(false);
  });
  player.ReachHome();
  // The sum is 7.8 seconds, of which 35 * 0.2 = 7 are the largest part.
  EXPECT_NEAR(Time::RealNow(), 0.2 + 0.2 + 35 * 0.2 + 0.4, 0.5);
  // This initializer logs "game_open" ahead of "first_game_open" on the first run; the last entry
  // belongs to the second.
  EXPECT_THAT(OpenEvents(), ElementsAre("game_open", "first_game_open", "game_open"));
}

}  // namespace
}  // namespace Harlune
