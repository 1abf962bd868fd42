#include "support/videos.h"

#include "ads/ads_manager.h"
#include "services/ads/local_mediation.h"

namespace support {
namespace {

// The outcome comes with the close, or up to a tenth of a second after it when the reward is late or missing.
void AwaitOutcome(TestApp& app) {
  if (!app.StepUntil([] { return !TestApp::Find(kVideo); }, 6)) throw std::runtime_error("the video does not end");
  const auto hasOutcome = [] { return !Harlune::AdsManager::Instance().IsViewingRewardedVideo(); };
  if (!app.StepUntil(hasOutcome, 0.2)) throw std::runtime_error("the video has no outcome");
  app.Frame();
}

}  // namespace

void WatchVideo(TestApp& app) {
  app.WaitFor(kVideo, 6);
  AwaitOutcome(app);
}

void RefuseVideo(TestApp& app) {
  app.Tap(*app.WaitFor(kVideo, 6).Find("Close"));
  AwaitOutcome(app);
}

void OfferNoVideos() { services::LocalMediation::Get().script.noFill = true; }

}  // namespace support
