/*
 * Declares a controller that drives ads through a mediation service, with a second service for
 * collapsible banners and, depending on the settings, app-open ads. A preload step subscribes to a
 * format's reports and leads to its first request; a loaded report records the result and clears
 * the retry count, and a failed one schedules another try. A rewarded video also has an outcome,
 * put together from its close and its reward, which may come in either order. The caller's two
 * callbacks are held until that outcome is settled.
 */
#pragma once

#include "ads/mediation/ads_controller.h"
#include "services/ads/mediation_service.h"

namespace Harlune {

// Starts both ad services, keeps every format loaded and decides whether a video has earned its reward.
class MAXAdsController : public AdsController {
 public:
  using AdRecord = services::AdRecord;
  using AdErrorCode = services::AdErrorCode;

  static constexpr const char* REVENUE_CURRENCY = "USD";
  // The last component is alpha: at 0 the banner's background is fully transparent.
  static constexpr Color COLOR_BANNER{1, 1, 1, 0};

  void InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool skipConsent) override;
  void SetupSetting(const HLAdsSettings& adsSettings, int bannerPos, bool appOpenEnable,
                    bool loadInterstitialBackup) override;
  void UpdateSetting(int bannerPos, bool appOpenEnable) override;

  bool IsInterstitialAdsLoaded() const override;
  void RequestInterstitialAds() override;
  void ShowRewardedVideo(Action showSuccess, Action showFailed) override;

  void UpdateBannerOption(int bannerPos) override;
  void LoadBanner() override;
  void HideBanner() override;
  void LoadMREC() override;

  // This and the next three calls follow a pointer that OnCreate sets, so they must not come
  // before it.
  void LoadBannerCollapsible() override { m_bannerCollapsible->Load(); }
  bool IsBannerCollapsibleShowing() const override { return m_bannerCollapsible->IsShowing(); }
  void HideBannerCollapsible() override { m_bannerCollapsible->Hide(); }
  void DestroyBannerCollapsible() override { m_bannerCollapsible->DestroyAds(); }

  static float GetRetryTime(int retryCount) { return AdRetryTime(retryCount); }
  static HLAdInfo GetAdInfo(const AdRecord& ad);
  static HLAdImpressionData GetAdImpression(const AdRecord& ad);
  static HLAdError GetAdError(const std::string& unitId, AdErrorCode code);
  static void HandleAdPaidEvent(const AdRecord& ad);
  // On the format's paid event, then on the hub's own.
  template <class FormatEvents>
  static void ReportRevenue(const AdRecord& ad) {
    // FormatEvents can be any type whose static OnAdPaid takes the impression data.
    FormatEvents::OnAdPaid(GetAdImpression(ad));
    HandleAdPaidEvent(ad);
  }

 private:
  void OnCreate() override;
  void InitializeMAX();
  void OnMediationStarted(bool started);
  void AdmobInit();
  void CheckRequestAds();
  void CheckRequestAdsAdmob();
  void PreloadAllAds();
  void InitializeAppOpen();

  void PreloadRewarded();
  void LoadRewardedAd();
  void OnRewardedLoaded(const AdRecord& ad);
  void OnRewardedLoadFailed(const std::string& unitId, AdErrorCode code);
  void OnRewardedDisplayed(const AdRecord& ad);
  void OnRewardedDisplayFailed(const std::string& unitId, AdErrorCode code);
  void OnRewardedClosed(const AdRecord& ad);
  void OnRewardReceived(const AdRecord& ad);
  Routine HandleRewardedAd();
  void ReportOutcome(bool earned);

  void PreloadInterstitial();
  void RequestInterstitialBackup();
  void OnInterstitialLoaded(const AdRecord& ad);
  void OnInterstitialLoadFailed(const std::string& unitId, AdErrorCode code);
  void PreloadBanner();
  void PreloadMREC();

  bool m_isAppOpenMAX = false;  // otherwise the second service serves app-open ads
  bool m_isAdmobInitSuccess = false;

  // Raised by a request and lowered by its loaded or failed report, so a second request in between
  // does nothing. The backup and rewarded flags work the same way.
  bool m_isLoadingInterstitial = false;
  int m_countRetryInterstitial = 0;
  // Empty unless the unit's last request has loaded; a new request empties it again.
  std::optional<AdRecord> m_interstitialInfor;
  bool m_isLoadingInterstitialBackup = false;
  int m_countRetryInterstitialBackup = 0;
  std::optional<AdRecord> m_interstitialBackupInfor;

  Action m_showRewardVideoSuccess, m_showRewardVideoFailed;
  bool m_isLoadingRewarded = false;
  int m_countRetryRewarded = 0;
  // True from the close until the outcome is settled, which is the time in which a late reward
  // still counts.
  bool m_isCompletedCloseRewardVideo = false;
  bool m_isCompletedReward = false;
  // Serial of the video loaded last; a show copies it into m_shownSerial.
  int m_loadedSerial = 0;
  std::optional<int> m_shownSerial;  // of the video whose outcome is open; no other's reward counts
  // Kept so that they can be stopped: the first when a reward follows the close, the second when
  // another video is displayed.
  RoutineHandle m_settleCheck, m_clearShowingFlag;

  // The position that the banner was last made for. LoadBanner compares it with the target to see
  // whether a new view is needed.
  int m_currentBannerPos = -1;
  // Lets LoadBanner make the banner again although its position has not changed.
  bool m_isBannerFailedLoad = false;
  int m_countRetryBanner = 0;
  int m_countRetryMREC = 0;

  Action m_consentFormShowing;  // no form is ever shown
  Action m_requestConsentCompleted;
};

}  // namespace Harlune
