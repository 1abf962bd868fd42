#pragma once

#include "ads/ad_records.h"
#include "core/singleton_component.h"

namespace Harlune {

struct RemoteConfigDataModel;
inline namespace Ads {
class AdsController;
}

// The game's only way to advertising.
class AdsManager : public SingletonComponent<AdsManager> {
 public:
  static constexpr const char* LOG_TAG = "[AdsManager] ";
  static constexpr float STEP_TIME_WAIT = 0.2f;  // seconds between looks for a loaded video
  static constexpr float MAX_TIME_WAIT = 30;     // seconds; no remote value keeps the player waiting longer

  // Placements.
  static constexpr const char* UNLOCK_CAT = "unlock_cat";
  static constexpr const char* UNLOCK_MUSICDJ = "unlock_musicdj";
  static constexpr const char* CONTINUE_MUSICDJ = "musicdj_continue";
  static constexpr const char* YUMBLE_CONTINUE = "yumble_continue";
  static constexpr const char* PIANO_CONTINUE = "piano_continue";
  static std::string CONTINUE_REPLACEMENT_WITH_MODE();

  void DetectAdsMediation();
  void InitConsent(bool skipConsent = false);
  // Without a record the defaults apply.
  void SetupConfig(std::shared_ptr<const RemoteConfigDataModel> remoteConfigData);

  // Runs one of the two actions later, on the main thread, unless `caller` is gone by then. Either may be empty. Does
  // nothing between the close of a video and its outcome.
  void ViewRewardedVideo(const Owner& caller, Action viewAdsSuccess, Action viewAdsFailure = nullptr,
                         const std::string& placement = "", bool showAdsNotAvailable = true);
  bool HasVideoRewawrded();
  // From a request for a video until its outcome reaches the game, which may be a tenth of a second after the close.
  bool IsViewingRewardedVideo() const { return m_isViewingRewardedVideo; }
  // After a failed video: whether the player closed it before its reward, where otherwise none could be shown.
  bool WasVideoClosedEarly() const { return m_wasVideoClosed; }
  void NoAdsToShow(const Action& showAdsSuccess, const Action& showAdsFailed, bool showAdsNotAvailable);

  void HideBanner();
  void ShowAppOpenAds() {}  // these show themselves, when the app returns to the foreground
  void LoadBannerCollapsible();
  void HideBannerCollapsible();
  void DestroyBannerCollapsible();
  bool IsBannerCollapsibleShowing();
  static bool IsNetworkNotAvailable();

  bool IsInitSDKSuccess() const { return m_isInitSDKSuccess; }
  bool IsInitSDKFailed();
  bool IsConsentCompleted = false;
  bool IsConsentShowing = false;
  bool IsAppOpenAdsLoaded = false;
  static inline AppValue<AdsController*> CurrentAdsController;

 private:
  void OnEnable() override;
  void OnDisable() override;
  AdsController& Controller();
  void OnSDKInitialized();
  void TrackInterstitials();
  void TrackRewardedVideos();
  void TrackBanners();
  void TrackAppOpenAds();
  void OnAdPaid(const HLAdImpressionData& adImpression);

  Action ResultAction(const Owner& caller, Action action);
  Routine WaitForVideo(Action success, Action failure, bool showAdsNotAvailable);

  std::shared_ptr<const RemoteConfigDataModel> m_remoteData;
  bool m_isInit = false;
  bool m_isInitSDKSuccess = false;
  std::string m_rewardedPlacement;
  float m_countTimeRewardedAds = 0;  // game time of the last result
  bool m_isWaitingAdsRewardedShow = false;
  bool m_isRewardedLoadFailed = false;  // since the last wait began
  bool m_isViewingRewardedVideo = false;
  bool m_wasVideoClosed = false;  // since the last request
};

}  // namespace Harlune
