/*
 * Turns ad records and the mediation's enum value into readable text.
 */
#include "ads/ad_records.h"

#include <fmt/core.h>

namespace Harlune::inline Ads {

std::string MediationName(HLAdsMediation mediation) {
  switch (mediation) {
    case HLAdsMediation::Applovin:
      return "Applovin";
    case HLAdsMediation::Admob:
      return "Admob";
    case HLAdsMediation::IronSource:
      return "IronSource";
  }
  // A value outside the enum, such as a cast 7, gives "7" instead of running off the end of the
  // function.
  return std::to_string(static_cast<int>(mediation));
}

std::string HLAdError::ToString() const { return "ID: " + AdID + "\n Error by: " + Message; }

// Leaves out Currency, so the revenue appears without its unit.
std::string HLAdImpressionData::ToString() const {
  return fmt::format("[AdInfo Mediation {}, ID: {}, networkName: {}, placement: {}, revenue: {}]",
                     MediationName(Mediation), UnitName, NetworkName, Placement, Revenue);
}

}  // namespace Harlune::inline Ads
