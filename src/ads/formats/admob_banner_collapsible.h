#pragma once

#include "ads/formats/ad_format.h"
#include "services/ads/direct_ad_service.h"

namespace Harlune::inline Ads {

// The second service's collapsible banner. It exists only at the bottom of the screen.
class AdmobBannerCollapsible : public HLAdFormat {
 public:
  using HLAdFormat::Initialize;
  void Initialize(const std::string& id, int targetPos) override;
  void Load() override;
  void Hide() override;
  void DestroyAds() override;

 private:
  void OnLoaded();
  void OnLoadFailed(const std::string& message);

  std::unique_ptr<services::BannerView> m_bannerCollapsible;
  int m_targetPosition = 0;
};

}  // namespace Harlune::inline Ads
