/*
 * Declares the single entry point for attribution events. The list of bridges, the set-up flag and
 * the queue are static and belong together: the flag decides whether a stored call goes to the
 * list or to the queue. The settings read by the constructor belong to the instance and are used
 * when InitSingleton chooses the moment of set-up.
 */
#pragma once

#include <queue>

#include "analytics/mmp_bridge.h"
#include "core/singleton_component.h"

namespace Harlune {

// Hands events to every attribution bridge. Before its set-up, revenue and plain events wait and the others are lost.
class HL_MMPManager : public SingletonComponent<HL_MMPManager> {
 public:
  static constexpr const char* LOG_TAG = "[MMPManager] ";
  static constexpr const char* CURRENCY = "currency";
  static constexpr const char* VALUE = "value";
  static constexpr const char* ID = "id";
  // LogEventWithLevel sends the level under this name.
  static constexpr const char* LEVEL_NAME = "level_name";
  static constexpr const char* LEVEL_SUB = "level_sub";
  static constexpr const char* SOURCE = "source";

  HL_MMPManager();  // takes its settings from the resource "AttributionSettings"

  // Static, so revenue can be reported without going through the instance. It touches only the
  // static state below.
  static void LogAdRevenue(HLAdsMediation adsMediation, const std::string& monetizationNetwork, double eventRevenue,
                           const std::string& revenueCurrency);
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const StringPairs& parametersString);
  void LogEventWithLevel(const std::string& eventName, int level);

  void LogEventLevelStart(int level);
  void LogEventLevelFail(int level);
  void LogEventLevelCompleted(int level);
  void LogEventUserJourney(const std::string& eventName, int level);
  void LogEventAdsInterstitialShow(int level, const std::string& source);
  void LogEventAdsRewarded(int level, const std::string& source);
  void LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level);
  void LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level);

 private:
  using Call = std::function<void(IMMPBridge&)>;

  // Either runs OnSetupSDK directly or registers it as a listener for the ad service's start.
  void InitSingleton() override;
  void OnSetupSDK();
  Routine SendQueuedEvents();
  static void FanOut(const Call& call);
  static void FanOutOrQueue(const Call& call);

  static inline AppValue<std::vector<std::shared_ptr<IMMPBridge>>> m_mmpBridge;
  static inline AppValue<bool> m_initCompleted;
  // Each entry is a complete call with its own copies of the arguments, replayed in the order of
  // logging.
  static inline AppValue<std::queue<Call>> m_queueEvents;
  bool m_isManualSetup = false;
  bool m_isWaitCallbackSetup = false;  // with both set, the set-up waits for the ad service
  std::string m_appsflyerAppID, m_appsflyerDevKey;
};

}  // namespace Harlune
