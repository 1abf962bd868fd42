/*
 * Defines the calls through which HL_MMPManager reaches an attribution service without knowing
 * which one it is. A new service needs a class that implements all of them and a place in the
 * manager's list of bridges.
 */
#pragma once

#include "ads/ad_records.h"
#include "analytics/string_pairs.h"

namespace Harlune {

// Turns the game's events into those of one attribution service.
class IMMPBridge {
 public:
  // Virtual so that a bridge can be deleted through a pointer to this interface.
  virtual ~IMMPBridge() = default;

  // The manager calls this before it adds the bridge to its list, so no event reaches a bridge
  // earlier.
  virtual void Initialize(const std::string& appID, const std::string& devKey) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const StringPairs& parametersString) = 0;
  virtual void LogAdRevenue(HLAdsMediation adsMediation, const std::string& monetizationNetwork, double eventRevenue,
                            const std::string& revenueCurrency) = 0;
  virtual void LogEventLevelStart(int levelName) = 0;
  virtual void LogEventLevelFail(int levelName) = 0;
  virtual void LogEventLevelCompleted(int levelName) = 0;
  virtual void LogEventUserJourney(const std::string& eventName, int level) = 0;
  virtual void LogEventAdsInterstitialShow(int level, const std::string& placement) = 0;
  virtual void LogEventAdsRewardedShow(int level, const std::string& placement) = 0;
  virtual void LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level) = 0;
  virtual void LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level) = 0;
  virtual void LogEventTutorialComplete(const std::string& tutorialID) = 0;
  virtual void LogEventLevelAchieved(const std::string& level, const std::string& score) = 0;
};

}  // namespace Harlune
