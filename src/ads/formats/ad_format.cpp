/*
 * Carries what the ad formats share: the records sent with their events, the retry after a failed
 * load and the paid reports.
 */
#include "ads/formats/ad_format.h"

#include "ads/ads_event.h"
#include "services/ads/direct_ad_service.h"

namespace Harlune::inline Ads {

void HLAdFormat::SetUnit(const std::string& id, HLAdsMediation mediation, const char* format,
                         const char* impressionFormat) {
  m_adID = id;
  m_adInfo = {.Mediation = mediation, .AdID = id, .Format = format};
  m_adImpressionData = {.Mediation = mediation, .UnitName = id, .Format = impressionFormat};
}

// Counted before the wait is computed, so the first failure asks for GetRetryTime(1).
void HLAdFormat::Retry(Action load) { Spawn(*this, CallAfter(Seconds(GetRetryTime(++m_countRetry)), std::move(load))); }

void HLAdFormat::ReportRevenue(const services::AdValue& value, void (*formatPaid)(HLAdImpressionData)) {
  // The service reports millionths of a currency unit: 2500 micros become 0.0025.
  m_adImpressionData.Revenue = static_cast<float>(value.micros) / 1e6f;
  m_adImpressionData.Currency = value.currency;
  formatPaid(m_adImpressionData);
  HLAdsEvent::OnAdPaid(m_adImpressionData);
}

}  // namespace Harlune::inline Ads
