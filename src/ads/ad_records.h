#pragma once

#include <string>

namespace Harlune::inline Ads {

// Values of the remote BannerPosition; any other is the top.
inline constexpr int kNoBanner = 0, kBannerAtBottom = 1;

enum class HLAdsMediation { Applovin, Admob, IronSource };

std::string MediationName(HLAdsMediation mediation);

struct HLAdInfo {
  HLAdsMediation Mediation{};
  std::string AdID;
  std::string Format;
  double Revenue = 0;
  std::string Placement;
};

struct HLAdError {
  std::string AdID;
  std::string Message;

  std::string ToString() const;
};

struct HLAdImpressionData {
  HLAdsMediation Mediation{};
  double Revenue = 0;  // in units of Currency
  std::string NetworkName;
  std::string UnitName;
  std::string Format;
  std::string Currency;
  std::string Placement;

  std::string ToString() const;
};

}  // namespace Harlune::inline Ads
