/*
 * Holds the event and parameter names for attribution in two separate sets. MMPAppsFlyer imports
 * the first set whole. CURRENCY, VALUE and ID occur in both with different texts, so importing
 * both sets into one scope would make those names ambiguous.
 */
#pragma once

// The attribution vocabularies.
namespace Harlune::inline Analytics::HL_MMPEvent {

namespace AppsFlyerEvent {
inline constexpr const char* ADS_INTERS_SHOW = "af_ads_interstitial_show";
inline constexpr const char* ADS_REWARDED_SHOW = "af_ads_rewarded_show";
inline constexpr const char* LEVEL_START = "af_level_start";
inline constexpr const char* LEVEL_FAIL = "af_level_fail";
inline constexpr const char* LEVEL_COMPLETED = "af_level_completed";
inline constexpr const char* USER_JOURNEY = "af_user_journey";
inline constexpr const char* CURRENCY_EARN = "af_currency_earn";
inline constexpr const char* CURRENCY_SPEND = "af_currency_spend";
// From here on the names label values inside an event, while those above name the events
// themselves.
inline constexpr const char* ID = "af_id";
inline constexpr const char* CURRENCY = "af_currency";
inline constexpr const char* PLACEMENT = "af_placement";
inline constexpr const char* VALUE = "af_value";
inline constexpr const char* TUTORIAL_ID = "af_tutorial_id";
}  // namespace AppsFlyerEvent

namespace AdjustEvent {
// These have no af_ prefix and match the constants of the same names in HL_MMPManager.
inline constexpr const char* CURRENCY = "currency";
inline constexpr const char* VALUE = "value";
inline constexpr const char* ID = "id";
inline constexpr const char* LEVEL_NAME = "level_name";
inline constexpr const char* LEVEL_SUB = "level_sub";
inline constexpr const char* SOURCE = "source";
}  // namespace AdjustEvent

}  // namespace Harlune::inline Analytics::HL_MMPEvent
