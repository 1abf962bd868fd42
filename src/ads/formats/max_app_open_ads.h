#pragma once

#include "ads/formats/app_open_format.h"

namespace Harlune::inline Ads {

// The mediation service's app-open ad.
class MAXAppOpenAds : public AppOpenFormat {
 public:
  using HLAdFormat::Initialize;
  void Initialize(const std::string& id) override;
  bool IsAvailable() const override;
  void Show() override;

 private:
  void RequestAd() override;
  void OnAppPause(bool paused) override;
};

}  // namespace Harlune::inline Ads
