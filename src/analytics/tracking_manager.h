#pragma once

#include <queue>

#include "analytics/string_pairs.h"
#include "analytics/tracking_names.h"
#include "core/game_mode.h"
#include "core/singleton_component.h"
#include "services/analytics/analytics_service.h"

namespace Harlune {

struct SongDataModel;

// The one door to analytics. Events wait here, in order, until the service is ready.
class TrackingManager : public SingletonComponent<TrackingManager> {
 public:
  static constexpr const char* AD_PLATFORM_ADMOB = "Admob";

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& parameterValue);  // as the parameter "id"
  void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
  void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue);
  void LogEvent(const std::string& eventName, const services::EventParameters& parameters);
  void LogEvent(const std::string& eventName, const StringPairs& parametersString);
  // Keeps two texts in braces from being read as one string's range.
  void LogEvent(const std::string& eventName, std::initializer_list<std::string> parametersString) {
    LogEvent(eventName, StringPairs(parametersString));
  }
  // Adds the connection and how often the event was logged before. Sends nothing for an odd number of texts.
  void LogEventAccumulated(const std::string& eventName, const StringPairs& eventParams = {});

  void LogStartMode(GameMode mode);
  void LogLevelStart(GameMode gameMode, const std::string& level);
  void LogLevelStart(int levelName);
  void LogLevelFail(int levelName);
  void LogLevelCompleted(int levelName);
  void LogCheckpoint(int index);                                          // once per install
  void LogEventUserJourney(const std::string& eventName, int level = 0);  // 0 or less: the player's level

  void LogAdsRewarded(const std::string& placement);
  void LogAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                       const std::string& adFormat, double revenue, const std::string& revenueCurrency);
  void LogVirtualCurrencyEarn(const std::string& currencyName, std::int64_t value, const std::string& source,
                              int level);
  void LogVirtualCurrencySpend(const std::string& currencyName, std::int64_t value, const std::string& itemName,
                               int level);
  void LogLTVCheckPoint(int day, double checkpoint);

  // The play type and mode of the last start go with the other song events too.
  void LogSongStart(const SongDataModel& songData, const std::string& songPlayType, const std::string& songMode = "");
  void LogSongCompleted(const SongDataModel& songData);
  void LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID, const std::string& reason = "");
  void LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID, const std::string& reason = "");

  void SetUserProperty(const StringPairs& parametersString);
  void SetCurrentScreen(const std::string& screenName);

  static std::string GetConnectStatus();
  static int GetEventAccumulatedCount(const std::string& eventName);  // and counts one more
  static std::string GetSongOrder(int songID);                        // gives a new song the next place
  static std::string GetGameIDName(GameMode mode);

  Signal<const std::string&> OnLogLTVCheckpoint;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SendQueuedEvents();
  void SendAccumulated(const std::string& eventName, services::EventParameters parameters, const std::string& counter);
  void SendSongStartForm(const std::string& eventName, const SongDataModel& song);
  void SendSongEndForm(const std::string& eventName, const SongDataModel& song, int percent, int lastNote,
                       const std::string& reason);

  std::queue<Action> m_queueActionFirebase;
  std::string m_songPlayType, m_songMode;
};

}  // namespace Harlune
