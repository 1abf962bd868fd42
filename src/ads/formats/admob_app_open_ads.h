/*
 * Declares an app-open ad that owns its loaded ad object and remembers when it arrived, so that a
 * stale one is not shown.
 */
#pragma once

#include <chrono>

#include "ads/formats/app_open_format.h"
#include "services/ads/direct_ad_service.h"

namespace Harlune::inline Ads {

// The second service's app-open ad.
class AdmobAppOpenAds : public AppOpenFormat {
 public:
  using HLAdFormat::Initialize;
  void Initialize(const std::string& id) override;
  bool IsAvailable() const override;
  void Show() override;

 private:
  void RequestAd() override;
  void ReleaseAd() override { m_appOpenAds.reset(); }
  void OnAppStateChanged(bool foreground);
  void OnFailedToShow(const std::string& message);

  std::unique_ptr<services::AppOpenAd> m_appOpenAds;
  // Set with each loaded ad; it means something only while m_appOpenAds holds one.
  std::chrono::sys_seconds m_loadTimeAppOpen;
};

}  // namespace Harlune::inline Ads
