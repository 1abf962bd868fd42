/*
 * Creates the attribution bridge, at once or after the ad service has started, and passes the
 * game's events to every bridge in the list. Revenue and plain events go through FanOutOrQueue,
 * which stores them as calls until set-up is complete. Level, journey, ad and currency events go
 * straight to FanOut and reach only the bridges that exist at that moment.
 */
#include "analytics/mmp_manager.h"

#include "analytics/mmp_apps_flyer.h"
#include "core/events/event_dispatcher.h"
#include "engine/storage/record_json.h"

namespace Harlune {
namespace {

constexpr float kQueueDelay = 0.5f;  // seconds that the service gets to start before the waiting events go out

struct AttributionSettings {
  bool IsManualSetup = false;
  bool IsWaitCallbackSetup = false;
  std::string AppID, DevKey;

  RECORD_FIELDS(IsManualSetup, IsWaitCallbackSetup, AppID, DevKey)
};

}  // namespace

HL_MMPManager::HL_MMPManager() {
  // Without the asset the defaults apply: both flags are false, so set-up does not wait for the ad
  // service.
  const auto settings = LoadAsset<AttributionSettings>("AttributionSettings").value_or(AttributionSettings());
  m_isManualSetup = settings.IsManualSetup;
  m_isWaitCallbackSetup = settings.IsWaitCallbackSetup;
  m_appsflyerAppID = settings.AppID;
  m_appsflyerDevKey = settings.DevKey;
}

void HL_MMPManager::InitSingleton() {
  // Set-up is put off only when both flags are set. Either one alone still starts it here.
  if (!m_isManualSetup || !m_isWaitCallbackSetup) return OnSetupSDK();
  RegisterListener(*this, HLEventID::AdsSDKInitSuccess, &HL_MMPManager::OnSetupSDK);
}

void HL_MMPManager::OnSetupSDK() {
  const auto bridge = std::make_shared<MMPAppsFlyer>();
  bridge->Initialize(m_appsflyerAppID, m_appsflyerDevKey);
  // The bridge joins the list only after its Initialize, and the flag follows, so a direct call
  // finds a started bridge.
  m_mmpBridge->push_back(bridge);
  m_initCompleted = true;
  // The flag is already set, so events logged during the delay go out directly, ahead of the
  // waiting ones.
  Spawn(*this, SendQueuedEvents());
}

Routine HL_MMPManager::SendQueuedEvents() {
  co_await Seconds(kQueueDelay);
  for (; !m_queueEvents->empty(); m_queueEvents->pop()) FanOut(m_queueEvents->front());
}

void HL_MMPManager::FanOut(const Call& call) {
  // With an empty list this does nothing, which is how calls made before set-up get lost.
  for (const auto& bridge : *m_mmpBridge) call(*bridge);
}

void HL_MMPManager::FanOutOrQueue(const Call& call) {
  if (m_initCompleted) return FanOut(call);
  m_queueEvents->push(call);
}

void HL_MMPManager::LogAdRevenue(HLAdsMediation adsMediation, const std::string& monetizationNetwork,
                                 double eventRevenue, const std::string& revenueCurrency) {
  // Captures by copy because the call may sit in the queue long after the caller's strings are
  // gone.
  FanOutOrQueue(
      [=](IMMPBridge& to) { to.LogAdRevenue(adsMediation, monetizationNetwork, eventRevenue, revenueCurrency); });
}

void HL_MMPManager::LogEvent(const std::string& eventName) {
  if (!eventName.empty()) FanOutOrQueue([=](IMMPBridge& to) { to.LogEvent(eventName); });
}

void HL_MMPManager::LogEvent(const std::string& eventName, const StringPairs& parametersString) {
  if (!eventName.empty()) FanOutOrQueue([=](IMMPBridge& to) { to.LogEvent(eventName, parametersString); });
}

void HL_MMPManager::LogEventWithLevel(const std::string& eventName, int level) {
  // Goes through LogEvent and so can wait in the queue. Level 4 is sent as level_name "4".
  LogEvent(eventName, {LEVEL_NAME, std::to_string(level)});
}

void HL_MMPManager::LogEventLevelStart(int level) {
  // Capturing by reference is enough here and in the methods below, because FanOut finishes before
  // the method returns.
  FanOut([&](IMMPBridge& to) { to.LogEventLevelStart(level); });
}

void HL_MMPManager::LogEventLevelFail(int level) {
  FanOut([&](IMMPBridge& to) { to.LogEventLevelFail(level); });
}

void HL_MMPManager::LogEventLevelCompleted(int level) {
  FanOut([&](IMMPBridge& to) { to.LogEventLevelCompleted(level); });
}

void HL_MMPManager::LogEventUserJourney(const std::string& eventName, int level) {
  FanOut([&](IMMPBridge& to) { to.LogEventUserJourney(eventName, level); });
}

void HL_MMPManager::LogEventAdsInterstitialShow(int level, const std::string& source) {
  FanOut([&](IMMPBridge& to) { to.LogEventAdsInterstitialShow(level, source); });
}

void HL_MMPManager::LogEventAdsRewarded(int level, const std::string& source) {
  FanOut([&](IMMPBridge& to) { to.LogEventAdsRewardedShow(level, source); });
}

void HL_MMPManager::LogCurrencyEarn(const std::string& currency, int value, const std::string& source, int level) {
  FanOut([&](IMMPBridge& to) { to.LogCurrencyEarn(currency, value, source, level); });
}

void HL_MMPManager::LogCurrencySpend(const std::string& currency, int value, const std::string& source, int level) {
  FanOut([&](IMMPBridge& to) { to.LogCurrencySpend(currency, value, source, level); });
}

}  // namespace Harlune
