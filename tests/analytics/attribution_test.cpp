/*
 * Checks which attribution events are kept, dropped or sent around the service's start. The first
 * test goes through the manager, which waits for a set-up signal, and the second drives the bridge
 * directly. Both read what the local service has logged.
 */
#include <gmock/gmock.h>

#include "analytics/mmp_apps_flyer.h"
#include "analytics/mmp_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/storage/resources.h"
#include "services/analytics/local_attribution.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Sent() { return LoggedLines("", Sink::Attribution); }

TEST(Attribution, RevenueAndPlainEventsWaitForTheSetUpAndTheOthersAreLost) {
  TestApp app;
  Resources::Override("AttributionSettings.json", R"({"IsManualSetup": true, "IsWaitCallbackSetup": true})");
  HL_MMPManager::LogAdRevenue(HLAdsMediation::IronSource, "House", 0.5, "USD");
  auto& manager = HL_MMPManager::Instance();
  // This and the level start below come before the set-up and are dropped, unlike the revenue
  // above and the levelled event after them.
  manager.LogEvent("");
  manager.LogEventLevelStart(3);
  manager.LogEventWithLevel("reached", 4);
  app.Step(1);
  EXPECT_THAT(Sent(), IsEmpty());

  PostEvent(manager, HLEventID::AdsSDKInitSuccess);
  manager.LogEvent("", {"a", "b"});
  // Sent at once, ahead of the kept events, which follow between 0.45 s and 1.45 s after the
  // signal. The nameless event before it is never sent.
  manager.LogEvent("direct");
  app.Step(0.45);
  EXPECT_THAT(Sent(), ElementsAre("direct {}"));
  app.Step(1);
  EXPECT_THAT(
      Sent(),
      ElementsAre("direct {}",
                  R"(ad_revenue {"monetization_network":"House","mediation_network":2,"currency":"USD","revenue":0.5})",
                  R"(reached {"level_name":"4"})"));
}

TEST(Attribution, TheBridgeSendsOnlyThroughAStartedService) {
  TestApp app;
  auto& script = services::LocalAttribution::Get().script;
  MMPAppsFlyer bridge;
  script.failsToStart = true;
  bridge.Initialize("app", "key");
  // The start has failed, so this event is lost for good and does not appear after the second,
  // successful start.
  bridge.LogEvent("lost");

  script = {.failsToStart = false, .sendDelay = 1};
  bridge.Initialize("app", "key");
  bridge.LogEventTutorialComplete("drag");
  bridge.LogEventLevelAchieved("2", "900");
  EXPECT_THAT(Sent(), IsEmpty());
  // Just past the 1 s send delay, and both events arrive in the order they were logged.
  app.Step(1.1);
  EXPECT_THAT(Sent(), ElementsAre(R"(af_tutorial_completion {"af_success":"true","af_tutorial_id":"drag"})",
                                  R"(af_level_achieved {"af_level":"2","af_score":"900"})"));
}

}  // namespace
}  // namespace Harlune
