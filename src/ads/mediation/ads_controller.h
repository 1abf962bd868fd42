#pragma once

#include <optional>

#include "ads/ads_settings.h"
#include "ads/formats/ad_format.h"

namespace Harlune::inline Ads {

// What the ad manager asks of a mediation service.
class AdsController : public Component {
 public:
  virtual void InitializeConsent(Action /*onConsentCompleted*/, Action /*onConsentShowing*/, bool /*skipConsent*/) {}
  virtual void SetupSetting(const HLAdsSettings& /*adsSettings*/, int /*bannerPos*/, bool /*appOpenEnable*/,
                            bool /*loadInterstitialBackup*/) {}
  virtual void UpdateSetting(int /*bannerPos*/, bool /*appOpenEnable*/) {}
  bool IsInitCompleted() const { return m_isInitCompleted; }
  bool IsInitFailed() const { return m_isInitFailed; }  // nothing starts it again

  virtual bool IsInterstitialAdsLoaded() const { return false; }
  virtual void RequestInterstitialAds() {}
  virtual bool IsRewardedVideoLoaded() const { return m_isRewardedLoaded; }
  // Calls exactly one of the two, unless a later show replaces them first.
  virtual void ShowRewardedVideo(Action /*showSuccess*/, Action /*showFailed*/) {}

  virtual void UpdateBannerOption(int /*bannerPos*/) {}
  virtual void LoadBanner() {}
  virtual void HideBanner() {}
  virtual void LoadMREC() {}

  virtual void LoadBannerCollapsible() {}
  virtual bool IsBannerCollapsibleShowing() const { return false; }
  virtual void HideBannerCollapsible() {}
  virtual void DestroyBannerCollapsible() {}

 protected:
  std::string m_interstitialAdsID, m_rewardVideoID, m_bannerID, m_MRECsID, m_appOpenID, m_bannerCollapsibleID;
  bool m_isAppOpenEnable = false;
  int m_targetBannerPos = kNoBanner;
  bool m_isSetupConfig = false;    // the options have arrived
  bool m_isInitCompleted = false;  // the service has started
  bool m_isInitFailed = false;
  bool m_allowLoadInterstitialBackup = false;
  bool m_isRewardedLoaded = false, m_isBannerLoaded = false, m_isMRECLoaded = false;
  HLAdFormat* m_appOpenAd = nullptr;
  HLAdFormat* m_bannerCollapsible = nullptr;
  static inline AppValue<std::optional<bool>> m_isInit;  // empty: not started; false: starting
};

}  // namespace Harlune::inline Ads
