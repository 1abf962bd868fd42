/*
 * Answers direct ad requests locally. A load waits out the scripted delay, then hands over a plain
 * native ad or a card that can be shown once on the house screen. A card's reports go out under
 * the service's ownership, while a banner keeps the reports of its latest load for the test calls
 * to fire.
 */
#include "services/ads/local_direct_ads.h"

#include "engine/base/app_state.h"
#include "engine/scene/scene_tree.h"
#include "services/ads/house_ad_screen.h"

namespace services {
namespace {

class PauseWatcher : public engine::Component {
 public:
  explicit PauseWatcher(std::function<void(bool paused)> changed) : m_changed(std::move(changed)) {}

 private:
  void OnAppPause(bool paused) override { m_changed(paused); }

  std::function<void(bool)> m_changed;
};

}  // namespace

class LocalDirectAds::Card : public AppOpenAd {
  // A report may destroy this ad, so none of them refers to it.
  void Show(Reports reports) override {
    LocalDirectAds& service = Get();
    // Marked as used before the display check, so a show that fails spends the ad too. A second
    // call reports nothing.
    if (std::exchange(m_used, true)) return;
    if (!service.CanDisplay()) {
      return After(service, 0, [reports] { reports.failedToShow(ToString(AdErrorCode::DisplayFailed)); });
    }
    HouseAdScreen::Get()->Show(HouseAdScreen::Kind::Card, [reports](bool) { reports.closed(); });
    // Owned by the service and not by the card, which may be gone before this runs.
    After(service, 0, [&service, reports] {
      reports.opened();
      service.ReportPaid(reports.paid);
    });
  }

  bool m_used = false;
};

DirectAdService& GetDirectAds() { return LocalDirectAds::Get(); }
LocalDirectAds& LocalDirectAds::Get() { return engine::AppState<LocalDirectAds>(); }

void LocalDirectAds::WatchAppState(std::function<void(bool)> changed) {
  engine::SceneTree::Get().Lasting().AddChild("App state").Add<PauseWatcher>([changed](bool paused) {
    // The flag is flipped: a pause of true reaches `changed` as false.
    OnOtherThread([changed, paused] { changed(!paused); });
  });
}

// `Made` is the class built and `Ad` the one the caller expects, so a `Card` arrives as an
// `AppOpenAd`. A failure passes null and the error's name, a success passes empty text.
template <class Made, class Ad>
void LocalDirectAds::LoadAd(const std::string& unitId, Loaded<Ad> done) {
  BeginLoad(*this, unitId, [done = std::move(done)](LoadError error) {
    error ? done(nullptr, ToString(*error)) : done(std::make_unique<Made>(), "");
  });
}

void LocalDirectAds::LoadAppOpen(const std::string& unitId, const AdRequest&, Loaded<AppOpenAd> done) {
  LoadAd<Card>(unitId, std::move(done));
}

void LocalDirectAds::LoadNative(const std::string& unitId, const AdRequest&, Loaded<NativeAd> done) {
  LoadAd<NativeAd>(unitId, std::move(done));
}

std::unique_ptr<BannerView> LocalDirectAds::CreateBanner(const std::string& unitId, AdPosition position) {
  auto banner = std::make_unique<Banner>(unitId, position);
  latestBanner = *banner;
  return banner;
}

void LocalDirectAds::ReportPaid(std::function<void(const AdValue&)> paid) const {
  // Dollars become whole millionths, rounded: 0.0125 gives 12500.
  OnOtherThread([paid = std::move(paid), micros = std::llround(script.revenue * 1e6)] { paid({micros, "USD"}); });
}

void LocalDirectAds::Banner::Load(const AdRequest& newRequest, Reports reports) {
  request = newRequest;
  m_reports = reports;
  // The banner owns the wait, so destroying it drops the load. The reports are captured by value,
  // so a later load can't redirect this one's answer.
  Get().BeginLoad(*this, unitId, [reports](LoadError error) {
    error ? OnOtherThread([reports, error] { reports.loadFailed(ToString(*error)); }) : reports.loaded();
  });
}

void LocalDirectAds::Banner::ReportRevenue() const { Get().ReportPaid(m_reports.paid); }

void LocalDirectAds::Banner::ReportClick() const {
  OnOtherThread(m_reports.contentOpened);
  After(*this, 0, m_reports.contentClosed);
}

}  // namespace services
