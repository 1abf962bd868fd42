#pragma once

#include "ads/ad_callbacks.h"
#include "ads/ad_records.h"
#include "engine/scene/component.h"

namespace services {
struct AdValue;
}

namespace Harlune::inline Ads {

// An ad format that lives in a component of its own, beside the mediation controller.
class HLAdFormat : public Component {
 public:
  virtual void Initialize(const std::string& /*id*/) {}
  virtual void Initialize(const std::string& /*id*/, int /*targetPos*/) {}
  virtual bool IsAvailable() const { return m_isLoaded; }
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Load() {}
  virtual void DestroyAds() {}
  virtual void UpdateEnable(bool isEnable) { m_isEnable = isEnable; }
  virtual float GetRetryTime(int retryCount) const { return AdRetryTime(retryCount); }

  bool IsShowing() const { return m_isShowing; }

 protected:
  HLAdFormat() = default;

  void SetUnit(const std::string& id, HLAdsMediation mediation, const char* format, const char* impressionFormat);
  // Counts one more failure and calls `load` after its wait.
  void Retry(Action load);
  // Raises `formatPaid`, then the hub's own event, for a paid report of the second service.
  void ReportRevenue(const services::AdValue& value, void (*formatPaid)(HLAdImpressionData));

  std::string m_adID;
  bool m_isEnable = false;  // it may show itself
  HLAdInfo m_adInfo;
  HLAdImpressionData m_adImpressionData;
  bool m_isLoaded = false;
  bool m_isShowing = false;
  int m_countRetry = 0;
};

}  // namespace Harlune::inline Ads
