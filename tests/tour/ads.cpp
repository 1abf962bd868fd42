/*
 * Takes pictures of a rewarded video, an app-open card and the notice for when there is no video,
 * in one run of the game.
 */
#include "ads/ads_manager.h"
#include "core/game_manager.h"
#include "services/reachability.h"
#include "support/videos.h"
#include "tour/tour.h"

namespace support {
namespace {

const bool kAdded = Tour::Add("ads", [](Tour& tour) {
  auto& ads = Harlune::AdsManager::Instance();
  tour.WaitFor("Phase 1");
  ads.ViewRewardedVideo(ads, nullptr);
  tour.Step(1.7);
  tour.Shot("video");
  WatchVideo(tour);

  auto& game = Harlune::GameManager::Instance();
  game.RemoteConfigData().AppOpenEnable = true;
  // The changed setting has to be handed over before the pause, since the card is awaited right
  // after the resume.
  game.UpdateNewRemoteconfig(game.SharedRemoteConfigData(), false);
  tour.Step(0.3);
  tour.Pause();
  tour.Resume();
  tour.WaitFor("App-open card");
  tour.Step(1.2);
  tour.Shot("app-open-card");
  tour.Tap("Close");

  // The network goes last, as the steps above are taken while it is still reachable.
  services::SetNetworkReachable(false);
  ads.NoAdsToShow(nullptr, nullptr, true);
  tour.Step(0.5);
  tour.Shot("no-video");
});

}  // namespace
}  // namespace support
