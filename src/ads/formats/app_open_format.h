#pragma once

#include "ads/ads_event.h"
#include "ads/formats/ad_format.h"

namespace Harlune::inline Ads {

// The life of an app-open ad, whichever service it comes from. It loads even while it is not enabled.
class AppOpenFormat : public HLAdFormat {
 protected:
  using Events = HLAdsEvent::AppOpen;

  virtual void RequestAd() = 0;
  virtual void ReleaseAd() {}  // once it is used up

  void InitializeAppOpenAds();
  bool MayShow() const { return IsAvailable() && !HLAdsEvent::Instance().IsShowingAds; }
  void OnLoaded();
  void OnLoadFailed(const HLAdError& error);
  void OnOpened();
  void OnClosed();

 private:
  bool m_isAppOpenLoading = false;
};

}  // namespace Harlune::inline Ads
