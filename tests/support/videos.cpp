#include "support/videos.h"

#include "services/ads/local_mediation.h"

namespace support {
namespace {

// The outcome follows the close by a tenth of a second.
void AwaitOutcome(TestApp& app) {
  if (!app.StepUntil([] { return !TestApp::Find(kVideo); }, 6)) throw std::runtime_error("the video does not end");
  app.Step(0.1);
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
