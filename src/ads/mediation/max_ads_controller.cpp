/*
 * Brings up two ad services in turn and starts loading once a service and the options are both
 * there. The consent step leads, after a short delay, to the mediation service, and that service's
 * success starts the direct one. Each start callback and SetupSetting run the same checks, so
 * whichever comes last lets the loading begin. Interstitials, rewarded videos, the banner and the
 * MREC wait for the mediation service, the collapsible banner waits for the direct one, and
 * app-open ads wait for whichever of the two serves them.
 */
#include "ads/mediation/max_ads_controller.h"

#include "ads/ads_event.h"
#include "ads/formats/admob_app_open_ads.h"
#include "ads/formats/admob_banner_collapsible.h"
#include "ads/formats/max_app_open_ads.h"
#include "services/ads/consent_service.h"

namespace Harlune {
namespace {
constexpr float kConsentSeconds = 0.5f;
}

// The formats exist from the start, so that options may arrive before consent is asked for.
void MAXAdsController::OnCreate() {
  const HLAdsSettings& settings = HLAdsSettings::Instance();
  // A unit set for the mediation service wins. The flag also decides later which of the two checks
  // initializes the app-open format.
  m_isAppOpenMAX = !settings.MAX_AppOpenID.empty();
  if (m_isAppOpenMAX) {
    m_appOpenID = settings.MAX_AppOpenID;
    m_appOpenAd = &GetObject().Add<MAXAppOpenAds>();
  } else {
    m_appOpenID = settings.AndroidAppOpenID;
    m_appOpenAd = &GetObject().Add<AdmobAppOpenAds>();
  }
  m_bannerCollapsible = &GetObject().Add<AdmobBannerCollapsible>();
}

void MAXAdsController::InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool /*skipConsent*/) {
  m_requestConsentCompleted = std::move(onConsentCompleted);
  m_consentFormShowing = std::move(onConsentShowing);
  const auto proceed = [this] {
    if (m_requestConsentCompleted) m_requestConsentCompleted();
    InitializeMAX();
  };
  Spawn(*this, CallAfter(Seconds(kConsentSeconds), proceed));
}

void MAXAdsController::InitializeMAX() {
  // Both false (starting) and true (started) count as having a value, so a repeated call ends
  // here; only the empty state lets a start through.
  if (m_isInit->has_value()) return;
  m_isInit = false;
  services::MediationService& mediation = services::GetMediation();
  // Consent and key are handed over before Start, so that the service has both when it begins.
  mediation.SetUserConsent(services::GetConsent().CanRequestAds());
  mediation.SetKey(HLAdsSettings::Instance().ApplovinSDKKey);
  mediation.Start(OnMainThread(*this, &MAXAdsController::OnMediationStarted));
}

void MAXAdsController::OnMediationStarted(bool started) {
  if (!started) {
    m_isInitFailed = true;
    // Back to empty, the state that InitializeMAX accepts. m_isInitFailed stays set as the record
    // of the failure.
    return m_isInit->reset();
  }
  m_isInit = true;
  // Set even if the options have not arrived, and before CheckRequestAds, because the loaders that
  // it leads to return early without it.
  m_isInitCompleted = true;
  HLAdsEvent::OnSDKInitializeSuccess();
  AdmobInit();
  CheckRequestAds();
}

void MAXAdsController::AdmobInit() {
  // Whatever its status: its formats retry their own loads.
  services::GetDirectAds().Start(OnMainThread(*this, [this](bool /*ready*/) {
    m_isAdmobInitSuccess = true;
    CheckRequestAdsAdmob();
  }));
}

void MAXAdsController::SetupSetting(const HLAdsSettings& adsSettings, int bannerPos, bool appOpenEnable,
                                    bool loadInterstitialBackup) {
  m_interstitialAdsID = adsSettings.MAX_AdInterstitialID;
  m_rewardVideoID = adsSettings.MAX_AdRewardedID;
  m_bannerID = adsSettings.MAX_AdBannerID;
  m_MRECsID = adsSettings.MAX_MRECsID;
  m_bannerCollapsibleID = adsSettings.AM_AndroidBannerCollapsibleID;
  m_targetBannerPos = bannerPos;
  m_isAppOpenEnable = appOpenEnable;
  m_allowLoadInterstitialBackup = loadInterstitialBackup;
  // Raised after the ids and options are stored and before the two checks, which need it and go on
  // to read those values.
  m_isSetupConfig = true;
  CheckRequestAds();
  CheckRequestAdsAdmob();
}

void MAXAdsController::UpdateSetting(int bannerPos, bool appOpenEnable) {
  // Before the mediation service has started this only stores the position, which the first
  // LoadBanner then uses.
  UpdateBannerOption(bannerPos);
  m_isAppOpenEnable = appOpenEnable;
  m_appOpenAd->UpdateEnable(appOpenEnable);
}

void MAXAdsController::CheckRequestAds() {
  // Not started and still starting both read as false here, so neither lets a load through.
  if (!m_isInit->value_or(false) || !m_isSetupConfig) return;
  m_isInitCompleted = true;
  PreloadAllAds();
}

void MAXAdsController::CheckRequestAdsAdmob() {
  if (!m_isAdmobInitSuccess || !m_isSetupConfig) return;
  // With the mediation service's app-open format, PreloadAllAds does this instead, so the format
  // does not wait for the direct service.
  if (!m_isAppOpenMAX) InitializeAppOpen();
  m_bannerCollapsible->Initialize(m_bannerCollapsibleID, m_targetBannerPos);
}

void MAXAdsController::PreloadAllAds() {
  if (m_isAppOpenMAX) InitializeAppOpen();
  PreloadInterstitial();
  PreloadRewarded();
  PreloadBanner();
  PreloadMREC();
}

void MAXAdsController::InitializeAppOpen() {
  m_appOpenAd->UpdateEnable(m_isAppOpenEnable);
  m_appOpenAd->Initialize(m_appOpenID);
}

HLAdInfo MAXAdsController::GetAdInfo(const AdRecord& ad) {
  return {HLAdsMediation::Applovin, ad.unitId, ad.format, ad.revenue, ad.placement};
}

HLAdImpressionData MAXAdsController::GetAdImpression(const AdRecord& ad) {
  return {HLAdsMediation::Applovin, ad.revenue, ad.networkName, ad.unitId, ad.format, REVENUE_CURRENCY, ad.placement};
}

HLAdError MAXAdsController::GetAdError(const std::string& unitId, AdErrorCode code) {
  return {unitId, services::ToString(code)};
}

void MAXAdsController::HandleAdPaidEvent(const AdRecord& ad) { HLAdsEvent::OnAdPaid(GetAdImpression(ad)); }

}  // namespace Harlune
