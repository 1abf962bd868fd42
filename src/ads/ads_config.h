/*
 * Gives the currency and the ad formats one shared spelling, as inline constants that any file can
 * include without defining them twice.
 */
#pragma once

namespace Harlune::inline Ads::HLAdsConfig {

inline constexpr const char* CURRENCY_USD = "USD";
inline constexpr const char* AD_FORMAT_BANNER = "BANNER";
inline constexpr const char* AD_FORMAT_INTERSTITIAL = "INTER";
inline constexpr const char* AD_FORMAT_REWARDED = "REWARDED";
inline constexpr const char* AD_FORMAT_APPOPEN = "APP_OPEN";
inline constexpr const char* AD_FORMAT_MREC = "MREC";
inline constexpr const char* AD_FORMAT_BANNER_COLLAPSIBLE = "BANNER_COLLAPSIBLE";

}  // namespace Harlune::inline Ads::HLAdsConfig
