/*
 * Translates the game's events into named events with text values for the attribution service.
 * Nearly every method builds a flat list of names and values and passes it to Send, which regroups
 * it into pairs and submits it. Ad revenue takes its own path, as a record with a numeric network
 * code. Initialize must come first, since it hands over the key and starts the service.
 */
#include "analytics/mmp_apps_flyer.h"

#include "analytics/mmp_event.h"
#include "services/analytics/attribution_service.h"

namespace Harlune::inline Analytics {
namespace {

using namespace HL_MMPEvent::AppsFlyerEvent;
using services::GetAttribution;
using std::to_string;

constexpr const char* kLevel = "af_level";

// Shared exit for the event methods. An empty list gives an event without values.
void Send(const std::string& name, const StringPairs& pairs) {
  services::AttributionValues values;
  ForEachPair(pairs, [&](const std::string& key, const std::string& value) { values.emplace_back(key, value); });
  GetAttribution().SendEvent(name, values);
}

// Earning and spending differ only in the event name. For "gem", 50, "shop" and level 7 the values
// are af_currency gem, af_level 7, af_value 50 and af_placement shop.
void SendCurrency(const char* name, const std::string& currency, int value, const std::string& source, int level) {
  Send(name, {CURRENCY, currency, kLevel, to_string(level), VALUE, to_string(value), PLACEMENT, source});
}

}  // namespace

int MMPAppsFlyer::CurrentMediationNetwork(HLAdsMediation mediation) {
  // Any mediation other than Admob and IronSource gets code 3.
  return mediation == HLAdsMediation::Admob ? 1 : mediation == HLAdsMediation::IronSource ? 2 : 3;
}

void MMPAppsFlyer::Initialize(const std::string& /*appID*/, const std::string& devKey) {
  GetAttribution().Initialize(devKey, "");
  GetAttribution().Start();
}

void MMPAppsFlyer::LogEvent(const std::string& eventName) { Send(eventName, {}); }

void MMPAppsFlyer::LogEvent(const std::string& eventName, const StringPairs& parametersString) {
  Send(eventName, parametersString);
}

void MMPAppsFlyer::LogAdRevenue(HLAdsMediation adsMediation, const std::string& monetizationNetwork,
                                double eventRevenue, const std::string& revenueCurrency) {
  // The record is filled by position: the currency comes before the revenue here, the reverse of
  // the parameter order.
  GetAttribution().LogAdRevenue(
      {monetizationNetwork, CurrentMediationNetwork(adsMediation), revenueCurrency, eventRevenue}, {});
}

void MMPAppsFlyer::LogEventLevelStart(int levelName) { Send(LEVEL_START, {kLevel, to_string(levelName)}); }
void MMPAppsFlyer::LogEventLevelFail(int levelName) { Send(LEVEL_FAIL, {kLevel, to_string(levelName)}); }
void MMPAppsFlyer::LogEventLevelCompleted(int levelName) { Send(LEVEL_COMPLETED, {kLevel, to_string(levelName)}); }

void MMPAppsFlyer::LogEventUserJourney(const std::string& eventName, int level) {
  // The event sent is always af_user_journey, and the caller's name travels as a value. "shop" at
  // level 3 gives af_level 3 and af_id shop.
  Send(USER_JOURNEY, {kLevel, to_string(level), ID, eventName});
}

void MMPAppsFlyer::LogEventAdsInterstitialShow(int level, const std::string& placement) {
  Send(ADS_INTERS_SHOW, {kLevel, to_string(level), PLACEMENT, placement});
}

void MMPAppsFlyer::LogEventAdsRewardedShow(int level, const std::string& placement) {
  Send(ADS_REWARDED_SHOW, {kLevel, to_string(level), PLACEMENT, placement});
}

void MMPAppsFlyer::LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level) {
  SendCurrency(CURRENCY_EARN, currency, value, source, level);
}

void MMPAppsFlyer::LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level) {
  SendCurrency(CURRENCY_SPEND, currency, value, source, level);
}

void MMPAppsFlyer::LogEventTutorialComplete(const std::string& tutorialID) {
  Send("af_tutorial_completion", {"af_success", "true", TUTORIAL_ID, tutorialID});
}

void MMPAppsFlyer::LogEventLevelAchieved(const std::string& level, const std::string& score) {
  // Level and score arrive as text and are passed on unconverted, unlike the integer levels above.
  Send("af_level_achieved", {kLevel, level, "af_score", score});
}

}  // namespace Harlune::inline Analytics
