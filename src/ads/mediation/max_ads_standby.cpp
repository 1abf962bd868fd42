// The formats that the mediation controller keeps loaded and never shows: interstitials, the banner and the MREC.

#include "ads/ads_event.h"
#include "ads/mediation/max_ads_controller.h"

namespace Harlune {
namespace {

using Interstitial = HLAdsEvent::Interstitial;
using services::AdFormat;
using services::AdPosition;
using services::GetMediation;

constexpr float kBackupDelay = 1;  // seconds

const std::string& BackupUnit() { return HLAdsSettings::Instance().MAX_AdInterstitialBackupID; }

}  // namespace

void MAXAdsController::PreloadInterstitial() {
  // One subscription serves both the main and the backup unit, so the handlers tell them apart by
  // unit id.
  GetMediation().Subscribe(AdFormat::Interstitial,
                           {.loaded = Bind(*this, &MAXAdsController::OnInterstitialLoaded),
                            .loadFailed = OnMainThread(*this, &MAXAdsController::OnInterstitialLoadFailed),
                            .revenuePaid = ReportRevenue<Interstitial>});
  // Without a usable backup the main unit is requested at once. Otherwise only the backup is
  // requested here, a second later, and the main unit waits for a call to RequestInterstitialAds.
  if (!m_allowLoadInterstitialBackup || BackupUnit().empty()) return RequestInterstitialAds();
  Spawn(*this, CallAfter(Seconds(kBackupDelay), [this] { RequestInterstitialBackup(); }));
}

void MAXAdsController::RequestInterstitialAds() {
  if (!m_isInitCompleted || std::exchange(m_isLoadingInterstitial, true)) return;
  // The old record goes as soon as a new load starts, so this unit does not count as loaded until
  // its report arrives.
  m_interstitialInfor.reset();
  GetMediation().Load(AdFormat::Interstitial, m_interstitialAdsID);
  Interstitial::OnAdRequest();
}

void MAXAdsController::RequestInterstitialBackup() {
  // There is no check of m_isInitCompleted, because the path here runs through
  // PreloadInterstitial, which CheckRequestAds reaches only after a start.
  if (BackupUnit().empty() || std::exchange(m_isLoadingInterstitialBackup, true)) return;
  m_interstitialBackupInfor.reset();
  GetMediation().Load(AdFormat::Interstitial, BackupUnit());
  Interstitial::OnAdRequest();
}

void MAXAdsController::OnInterstitialLoaded(const AdRecord& ad) {
  // Any unit other than the main one is taken for the backup.
  if (ad.unitId == m_interstitialAdsID) {
    m_countRetryInterstitial = 0;
    m_isLoadingInterstitial = false;
    m_interstitialInfor = ad;
  } else {
    m_countRetryInterstitialBackup = 0;
    m_isLoadingInterstitialBackup = false;
    m_interstitialBackupInfor = ad;
  }
  Interstitial::OnAdRequestSuccess(GetAdInfo(ad));
}

void MAXAdsController::OnInterstitialLoadFailed(const std::string& unitId, AdErrorCode code) {
  Interstitial::OnAdRequestFailed(GetAdError(unitId, code));
  if (unitId == m_interstitialAdsID) {
    // The flag must be down before the retry runs, or RequestInterstitialAds would return at once.
    // The backup branch keeps the same order.
    m_isLoadingInterstitial = false;
    RetryLoad(*this, m_countRetryInterstitial, [this] { RequestInterstitialAds(); });
  } else {
    m_isLoadingInterstitialBackup = false;
    RetryLoad(*this, m_countRetryInterstitialBackup, [this] { RequestInterstitialBackup(); });
  }
}

bool MAXAdsController::IsInterstitialAdsLoaded() const {
  // A loaded backup counts only while the options allow it; the main unit needs no such
  // permission.
  return m_interstitialInfor || (m_interstitialBackupInfor && m_allowLoadInterstitialBackup);
}

void MAXAdsController::PreloadBanner() {
  const auto loaded = [this](const AdRecord&) {
    m_isBannerLoaded = true;
    m_countRetryBanner = 0;
    // Runs at each load, so a banner that has just loaded stays out of sight.
    HideBanner();
  };
  const auto failed = [this](const std::string&, AdErrorCode) {
    // Without this mark the retry would find the position unchanged in LoadBanner and do nothing.
    m_isBannerFailedLoad = true;
    RetryLoad(*this, m_countRetryBanner, [this] { LoadBanner(); });
  };
  GetMediation().Subscribe(AdFormat::Banner, {.loaded = Bind(*this, loaded),
                                              .loadFailed = OnMainThread(*this, failed),
                                              .revenuePaid = ReportRevenue<HLAdsEvent::Banner>});
  LoadBanner();
}

void MAXAdsController::LoadBanner() {
  if (!m_isInitCompleted || m_targetBannerPos == kNoBanner || m_bannerID.empty()) return;
  // With current and target both at the bottom, a call returns here; after a failed load the same
  // call goes on and makes the banner again.
  if (m_currentBannerPos == m_targetBannerPos && !m_isBannerFailedLoad) return;
  services::MediationService& mediation = GetMediation();
  // A loaded view is destroyed before another is created under the same unit id, and the flag
  // drops until the new one reports.
  if (std::exchange(m_isBannerLoaded, false)) mediation.DestroyView(m_bannerID);
  m_currentBannerPos = m_targetBannerPos;
  m_isBannerFailedLoad = false;
  const bool atBottom = m_targetBannerPos == kBannerAtBottom;
  // Any target other than kBannerAtBottom goes to the top; kNoBanner was already turned away
  // above.
  mediation.CreateView(AdFormat::Banner, m_bannerID, atBottom ? AdPosition::BottomCenter : AdPosition::TopCenter);
  mediation.SetViewParameter(m_bannerID, "adaptive_banner", "true");
  mediation.SetViewBackground(m_bannerID, COLOR_BANNER);
}

void MAXAdsController::HideBanner() {
  if (m_isInitCompleted && !m_bannerID.empty()) GetMediation().HideView(m_bannerID);
}

void MAXAdsController::UpdateBannerOption(int bannerPos) {
  // Stored even before the service has started, so that the first LoadBanner uses the latest
  // choice.
  m_targetBannerPos = bannerPos;
  if (!m_isInitCompleted) return;
  if (bannerPos == kNoBanner) {
    if (std::exchange(m_isBannerLoaded, false)) GetMediation().DestroyView(m_bannerID);
    m_currentBannerPos = kNoBanner;  // switched on again, it is made anew
  } else if (bannerPos != m_currentBannerPos) {
    // LoadBanner takes the position from the target stored above, and the difference from the
    // current one gets it past its early return.
    LoadBanner();
  }
}

void MAXAdsController::PreloadMREC() {
  const auto loaded = [this](const AdRecord&) {
    m_isMRECLoaded = true;
    m_countRetryMREC = 0;
  };
  const auto failed = [this](const std::string&, AdErrorCode) {
    RetryLoad(*this, m_countRetryMREC, [this] { LoadMREC(); });
  };
  // Revenue goes to the hub's own event alone, unlike the banner and interstitials, which also
  // raise their format's event.
  GetMediation().Subscribe(
      AdFormat::Mrec,
      {.loaded = Bind(*this, loaded), .loadFailed = OnMainThread(*this, failed), .revenuePaid = HandleAdPaidEvent});
  LoadMREC();
}

void MAXAdsController::LoadMREC() {
  // Unlike LoadBanner there is no check for an unchanged position, so each call that passes this
  // line creates the view again.
  if (!m_isInitCompleted || m_MRECsID.empty()) return;
  if (std::exchange(m_isMRECLoaded, false)) GetMediation().DestroyView(m_MRECsID);
  GetMediation().CreateView(AdFormat::Mrec, m_MRECsID, AdPosition::BottomCenter);
  GetMediation().StartAutoRefresh(m_MRECsID);
}

}  // namespace Harlune
