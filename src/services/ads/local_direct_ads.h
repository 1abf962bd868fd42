#pragma once

#include "services/ads/direct_ad_service.h"
#include "services/ads/local_ad_service.h"

namespace services {

// Shows the house card as its app-open ad. Banners and native ads load and are never drawn.
class LocalDirectAds : public DirectAdService, public LocalAdService {
 public:
  class Banner : public BannerView, public engine::Owner {
   public:
    Banner(std::string unitId, AdPosition position) : unitId(std::move(unitId)), position(position) {}

    void Load(const AdRequest& newRequest, Reports reports) override;
    void Hide() override {}  // it is never drawn

    // For tests: what a banner on a screen would report.
    void ReportRevenue() const;
    void ReportClick() const;

    std::string unitId;
    AdPosition position;
    AdRequest request;

   private:
    Reports m_reports;
  };

  static LocalDirectAds& Get();

  void Start(std::function<void(bool)> done) override { BeginStart(std::move(done)); }
  void WatchAppState(std::function<void(bool)> changed) override;
  engine::Dispatcher Executor() const override { return engine::Dispatcher::Main(); }

  void LoadAppOpen(const std::string& unitId, const AdRequest&, Loaded<AppOpenAd> done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) override;
  void LoadNative(const std::string& unitId, const AdRequest&, Loaded<NativeAd> done) override;
  void LoadNativeOverlay(const std::string& unitId, const AdRequest& request, const NativeAdOptions&,
                         Loaded<NativeAd> done) override {
    LoadNative(unitId, request, std::move(done));
  }

  engine::Handle<Banner> latestBanner;

 private:
  class Card;

  template <class Made, class Ad>
  void LoadAd(const std::string& unitId, Loaded<Ad> done);
  void ReportPaid(std::function<void(const AdValue&)> paid) const;
};

}  // namespace services
