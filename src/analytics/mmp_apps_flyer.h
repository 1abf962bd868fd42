/*
 * Declares the bridge that HL_MMPManager creates during its set-up and then calls through the
 * IMMPBridge interface. The object has no fields of its own: its methods forward to the shared
 * attribution service, so Initialize has to run before events are sent.
 */
#pragma once

#include "analytics/mmp_bridge.h"

namespace Harlune::inline Analytics {

// The bridge to the attribution service.
class MMPAppsFlyer : public IMMPBridge {
 public:
  // Static because the code depends on the argument alone. LogAdRevenue puts it into the revenue
  // record.
  static int CurrentMediationNetwork(HLAdsMediation mediation);  // the service's code for it

  void Initialize(const std::string& appID, const std::string& devKey) override;
  void LogEvent(const std::string& eventName) override;
  // The pairs alternate name and value, and a name without a value is not sent.
  void LogEvent(const std::string& eventName, const StringPairs& parametersString) override;
  void LogAdRevenue(HLAdsMediation adsMediation, const std::string& monetizationNetwork, double eventRevenue,
                    const std::string& revenueCurrency) override;
  void LogEventLevelStart(int levelName) override;
  void LogEventLevelFail(int levelName) override;
  void LogEventLevelCompleted(int levelName) override;
  void LogEventUserJourney(const std::string& eventName, int level) override;
  void LogEventAdsInterstitialShow(int level, const std::string& placement) override;
  void LogEventAdsRewardedShow(int level, const std::string& placement) override;
  void LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level) override;
  void LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level) override;
  void LogEventTutorialComplete(const std::string& tutorialID) override;
  void LogEventLevelAchieved(const std::string& level, const std::string& score) override;
};

}  // namespace Harlune::inline Analytics
