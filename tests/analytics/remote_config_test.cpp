/*
 * Checks how fetched settings reach the game's remote data and what the start-up hears when the
 * fetch goes wrong. Each run writes the file that the local service will serve, initialises the
 * manager and steps briefly for the answer. Values that apply are also stored in the data folder,
 * so a later run on the same folder begins with them.
 */
#include <gmock/gmock.h>

#include "analytics/firebase_manager.h"
#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "engine/storage/files.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/local_remote_config.h"
#include "services/reachability.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using services::FetchResult;
using services::LocalRemoteConfig;

const RemoteConfigDataModel& Remote() { return GameManager::Instance().RemoteConfigData(); }

// The file has to be in place before the manager starts, as the fetch follows from that start.
// Write reports an error as a true value, hence the false expected here.
void Fetch(TestApp& app, const std::string& file) {
  ASSERT_FALSE(DataFolder::Write(LocalRemoteConfig::kFile, file));
  FirebaseManager::Instance().Initialize();
  app.Step(0.1);
}

TEST(RemoteConfig, FetchedValuesApplyByTypeAndAreKeptForTheNextStart) {
  const TempFolder data;
  {
    TestApp app({.dataFolder = data.path});
    // Mixes fitting values with ones that must be refused field by field: text or a fraction for a
    // whole number, a number for a flag or a text, null, and numbers too large for their type. One
    // bad value must not spoil its neighbours.
    Fetch(app, R"({"Yumble_MoveFactor": 0.2, "RewardedAdsTimeWaitLoad": 3, "ABSegment": "b", "RewardedCanSkip": true,
                   "RateMaxCountShow": 4, "RateMinStar": "five", "BannerType": 2.5, "PopupRateUs": 0, "URLGame": 7,
                   "MRECTime": 1e300, "FirstTimeCoin": null, "Unknown": [1], "TimeSongDisplayImpression": 3e38,
                   "InterstitialTimeShow": 1e400, "ContinueTimeClose": -1e400, "URLPolicy": 1e400})");
    EXPECT_EQ(Remote().Yumble_MoveFactor, 0.2f);
    EXPECT_EQ(Remote().RewardedAdsTimeWaitLoad, 3);
    EXPECT_EQ(Remote().ABSegment, "b");
    EXPECT_TRUE(Remote().RewardedCanSkip);
    EXPECT_EQ(Remote().RateMaxCountShow, 4);
    // 3e38 is still below the largest float, about 3.4e38, so it applies, whereas 1e300 for
    // MRECTime does not.
    EXPECT_EQ(Remote().TimeSongDisplayImpression, 3e38f);

    // The fields from here on had unusable values and keep their defaults.
    EXPECT_EQ(Remote().RateMinStar, 3);
    EXPECT_EQ(Remote().BannerType, 1);
    EXPECT_TRUE(Remote().PopupRateUs);
    EXPECT_EQ(Remote().URLGame, "");
    EXPECT_EQ(Remote().MRECTime, 15);
    EXPECT_EQ(Remote().FirstTimeCoin, 100);
    EXPECT_EQ(Remote().InterstitialTimeShow, 30);
    EXPECT_EQ(Remote().ContinueTimeClose, 5);
    EXPECT_EQ(Remote().URLPolicy, "");
  }
  // Well-formed, but its filler alone is 256 * 1024 = 262144 characters. It is refused for its
  // size, so the "c" must not apply.
  const std::string tooLong = R"({"ABSegment": "c", "URLMoreGame": ")" + std::string(256 << 10, 'x') + R"("})";
  const std::string files[] = {"", "{\"ABSegment\": \"c", "[1, 2]", "\xff\xfe\x01", "{}", tooLong};
  for (const std::string& file : files) {
    // A new app on the same folder stands for a restart. Whatever it fetches, the "b" stored by
    // the first run must survive.
    TestApp app({.dataFolder = data.path});
    Fetch(app, file);
    EXPECT_TRUE(FirebaseManager::Instance().IsLoadRemoteCompleted);
    EXPECT_EQ(Remote().ABSegment, "b") << file.substr(0, 40);
  }
}

// A service that can't start still completes the load, without values, so a listener is not left
// waiting. A fetch that faults, is cancelled or is still running posts nothing.
TEST(RemoteConfig, WhatTheStartUpHearsWhenTheServiceIsNotThere) {
  const struct {
    const char* name;
    Action script;
    bool ready, completed, applied;
  } cases[] = {
      {"working", [] {}, true, true, true},
      {"offline", [] { services::SetNetworkReachable(false); }, false, true, false},
      {"unavailable", [] { services::LocalAnalytics::Get().script.isAvailable = false; }, false, true, false},
      {"faulted", [] { LocalRemoteConfig::Get().script.result = FetchResult::Faulted; }, true, false, false},
      {"cancelled", [] { LocalRemoteConfig::Get().script.result = FetchResult::Cancelled; }, true, false, false},
      {"slow", [] { LocalRemoteConfig::Get().script.fetchDelay = 10; }, true, false, false},
  };
  for (const auto& [name, script, ready, completed, applied] : cases) {
    SCOPED_TRACE(name);
    TestApp app;
    Owner listener;
    int posts = 0;
    RegisterListener(listener, HLEventID::FirebaseLoadRemoteCompleted, [&](const EventParam&) { ++posts; });
    // Has to run before Fetch, which starts the services under these conditions.
    script();
    // Logged before the service exists: it is held and arrives once if the service becomes ready,
    // and not at all otherwise.
    TrackingManager::Instance().LogEvent("early");
    Fetch(app, R"({"ABSegment": "b"})");
    EXPECT_EQ(*FirebaseManager::IsInitSuccess, ready);
    EXPECT_EQ(CountLogged("early"), ready ? 1 : 0);
    EXPECT_EQ(FirebaseManager::Instance().IsLoadRemoteCompleted, completed);
    EXPECT_EQ(posts, completed ? 1 : 0);
    EXPECT_EQ(Remote().ABSegment == "b", applied);
    // Settings are stored only when they were applied, so a failed fetch leaves no file for the
    // next start.
    EXPECT_EQ(DataFolder::Exists("RemoteConfigData"), applied);
  }
}

}  // namespace
}  // namespace Harlune
