/*
 * Gathers the game's analytics events and sends them, or queues them until FirebaseInitSuccess
 * arrives. Most methods only build parameters and end in one LogEvent overload, which makes that
 * choice. Integer level results, user journeys and currency changes also go to HL_MMPManager.
 * Stored preferences keep the event counters, the order in which songs were first played and the
 * checkpoints already reported, so these carry over between sessions.
 */
#include "analytics/tracking_manager.h"

#include <fmt/core.h>

#include <array>

#include "analytics/firebase_manager.h"
#include "analytics/mmp_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "core/records/song_data_model.h"
#include "core/util/numbers.h"
#include "engine/storage/prefs.h"
#include "services/reachability.h"

namespace Harlune {
namespace {

namespace Event = TrackingEventName;
namespace Parameter = TrackingEventParameterName;
using services::EventParameters;

constexpr int kLastCheckpoint = 20;
// Later songs still get a place, but no event of their own for it.
constexpr int kLastReportedSongOrder = 50;

struct ModeNames {
  const char *name, *gameId;
};

// The rows are picked by the mode's numeric value, so they must stay in the order of GameMode.
// Value 1 gives "Whiskspin" and "dj", and a value above 4 makes at() throw.
const ModeNames& NamesOf(GameMode mode) {
  static constexpr std::array<ModeNames, 5> kNames{
      {{"Purrloopmix", "beatbox"}, {"Whiskspin", "dj"}, {"Pawkeys", "pawkeys"}, {"Yumble", "yumble"}, {"Veerway", ""}}};
  return kNames.at(static_cast<std::size_t>(mode));
}

EventParameters ToParameters(const StringPairs& pairs) {
  EventParameters parameters;
  ForEachPair(pairs, [&](const std::string& name, const std::string& value) { parameters.push_back({name, value}); });
  return parameters;
}

std::string SongOrderKey(int songID) { return HLPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_ + std::to_string(songID); }
// Counts per event and song: event "a" with song 12 is counted under "a_12".
std::string SongCounter(const std::string& eventName, int songID) { return fmt::format("{}_{}", eventName, songID); }

// 0 for a song that already has its place.
int AssignSongOrder(int songID) {
  // Places start at 1, which leaves 0 free to mean that the song has none.
  if (Prefs::GetInt(SongOrderKey(songID)) != 0) return 0;
  // If 7 is the highest place so far, the new song gets 8, and 8 is stored both as the new highest
  // and as the song's own place.
  const int order = SaturatedSum(Prefs::GetInt(HLPlayerPrefsDefine::MAX_INDEX_OF_SONG), 1);
  Prefs::SetInt(HLPlayerPrefsDefine::MAX_INDEX_OF_SONG, order);
  Prefs::SetInt(SongOrderKey(songID), order);
  return order;
}

}  // namespace

void TrackingManager::OnEnable() {
  RegisterListener(*this, HLEventID::FirebaseInitSuccess, &TrackingManager::SendQueuedEvents);
}

void TrackingManager::OnDisable() {
  RemoveListener(*this, HLEventID::FirebaseInitSuccess, &TrackingManager::SendQueuedEvents);
}

void TrackingManager::SendQueuedEvents() {
  // The stored actions call the service directly and do not pass through LogEvent, so the loop
  // adds nothing to the queue it empties.
  for (; !m_queueActionFirebase.empty(); m_queueActionFirebase.pop()) m_queueActionFirebase.front()();
}

void TrackingManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  // Copies the name and parameters, since the action may run long after this call has returned.
  const auto send = [eventName, parameters] { services::GetAnalytics().LogEvent(eventName, parameters); };
  if (FirebaseManager::IsInitSuccess) return send();
  m_queueActionFirebase.emplace(send);
}

void TrackingManager::LogEvent(const std::string& eventName) { LogEvent(eventName, EventParameters()); }

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterValue) {
  LogEvent(eventName, Parameter::ID, parameterValue);
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
  LogEvent(eventName, EventParameters{{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) {
  LogEvent(eventName, EventParameters{{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(const std::string& eventName, const StringPairs& parametersString) {
  LogEvent(eventName, ToParameters(parametersString));
}

void TrackingManager::LogEventAccumulated(const std::string& eventName, const StringPairs& eventParams) {
  // An odd list is dropped before SendAccumulated, so it does not raise the counter either.
  if (eventParams.size() % 2 == 0) SendAccumulated(eventName, ToParameters(eventParams), eventName);
}

// The counter has its own name because song events are counted per song, while plain events are
// counted under the event name.
void TrackingManager::SendAccumulated(const std::string& eventName, EventParameters parameters,
                                      const std::string& counter) {
  parameters.push_back({Parameter::CONNECTION, GetConnectStatus()});
  // Connection and count are read now, not on sending, so a queued event keeps the state it was
  // logged in. The first event carries 0.
  parameters.push_back({Parameter::ACCUMULATED_COUNT, GetEventAccumulatedCount(counter)});
  LogEvent(eventName, parameters);
}

void TrackingManager::LogStartMode(GameMode mode) { LogEvent(Event::LEVEL_START, NamesOf(mode).name); }

void TrackingManager::LogLevelStart(GameMode gameMode, const std::string& level) {
  // Here the mode is part of the event name, as in "dj_level_start", and the level goes in as the
  // "id" parameter.
  LogEvent(GetGameIDName(gameMode), level);
}

void TrackingManager::LogLevelStart(int levelName) {
  LogEvent(Event::LEVEL_START, Parameter::LEVEL, std::to_string(levelName));
  // Reaches only bridges that are already set up, while the analytics event above can wait in the
  // queue.
  HL_MMPManager::Instance().LogEventLevelStart(levelName);
}

void TrackingManager::LogLevelFail(int levelName) {
  LogEvent(Event::LEVEL_FAIL, Parameter::LEVEL, std::to_string(levelName));
  HL_MMPManager::Instance().LogEventLevelFail(levelName);
}

void TrackingManager::LogLevelCompleted(int levelName) {
  LogEvent(Event::LEVEL_COMPLETED, Parameter::LEVEL, std::to_string(levelName));
  HL_MMPManager::Instance().LogEventLevelCompleted(levelName);
  LogCheckpoint(levelName);
}

void TrackingManager::LogCheckpoint(int index) {
  // The name serves as both event name and preference key. The index is padded to two digits, so 5
  // ends in "_05".
  const std::string name = fmt::format("{}_{:02}", Event::CHECKPOINT, index);
  // Indexes above 20 are neither sent nor marked as reported.
  if (index > kLastCheckpoint || Prefs::GetInt(name) != 0) return;
  Prefs::SetInt(name, 1);
  LogEvent(name);
}

void TrackingManager::LogEventUserJourney(const std::string& eventName, int level) {
  LogEvent(eventName);
  // The level goes only to the attribution side. The analytics event above carries just its name.
  HL_MMPManager::Instance().LogEventUserJourney(eventName, level > 0 ? level : ProfileManager::Instance().Level());
}

// The placement becomes part of the event name, so each placement is a separate event.
void TrackingManager::LogAdsRewarded(const std::string& placement) { LogEvent(Event::VIEW_ADS_TO + placement); }

void TrackingManager::LogAdImpression(const std::string& adPlatform, const std::string& adSource,
                                      const std::string& adUnitName, const std::string& adFormat, double revenue,
                                      const std::string& revenueCurrency) {
  const EventParameters parameters{{Parameter::AD_PLATFORM, adPlatform},  {Parameter::AD_SOURCE, adSource},
                                   {Parameter::AD_UNIT_NAME, adUnitName}, {Parameter::AD_FORMAT, adFormat},
                                   {Parameter::VALUE, revenue},           {Parameter::CURRENCY, revenueCurrency}};
  LogEvent(Event::HL_AD_IMPRESSION, parameters);
  // Admob impressions are logged only under the first name, those of other platforms under both.
  if (adPlatform != AD_PLATFORM_ADMOB) LogEvent(Event::AD_IMPRESSION, parameters);
}

void TrackingManager::LogVirtualCurrencyEarn(const std::string& currencyName, std::int64_t value,
                                             const std::string& source, int level) {
  LogEvent(Event::EARN_VIRTUAL_CURRENCY, EventParameters{{Parameter::VIRTUAL_CURRENCY_NAME, currencyName},
                                                         {Parameter::VALUE, value},
                                                         {Parameter::SOURCE, source},
                                                         {Parameter::LEVEL, level}});
  HL_MMPManager::Instance().LogCurrencyEarn(currencyName, static_cast<int>(value), source, level);
}

void TrackingManager::LogVirtualCurrencySpend(const std::string& currencyName, std::int64_t value,
                                              const std::string& itemName, int level) {
  LogEvent(Event::SPEND_VIRTUAL_CURRENCY, EventParameters{{Parameter::VIRTUAL_CURRENCY_NAME, currencyName},
                                                          {Parameter::VALUE, value},
                                                          {Parameter::ITEM_NAME, itemName},
                                                          {Parameter::LEVEL, level}});
  // The item name takes the place of the source that an earning would report.
  HL_MMPManager::Instance().LogCurrencySpend(currencyName, static_cast<int>(value), itemName, level);
}

void TrackingManager::LogLTVCheckPoint(int day, double checkpoint) {
  // The checkpoint is written in hundredths with at least three digits: day 1 and 0.25 give
  // "LTV_D1_025". Rounding matters because 0.29 * 100 comes out just below 29 and plain truncation
  // would give 28.
  const std::string name = fmt::format("LTV_D{0}_{1:03}", day, std::llround(checkpoint * 100));
  LogEvent(name);
  // Listeners get the finished event name, even if the event itself is still queued.
  OnLogLTVCheckpoint(name);
}

void TrackingManager::LogSongStart(const SongDataModel& songData, const std::string& songPlayType,
                                   const std::string& songMode) {
  // Kept because the completed, fail and end events take no play type or mode and read these
  // fields instead.
  m_songPlayType = songPlayType;
  m_songMode = songMode.empty() ? TrackingEventParameterValue::NORMAL : songMode;
  // Must run before SendSongStartForm, which assigns a place through GetSongOrder. In the reverse
  // order this call would return 0 and the event for a new song would never be sent. Place 50 is
  // still reported, 51 is not.
  if (const int order = AssignSongOrder(songData.ID); order != 0 && order <= kLastReportedSongOrder) {
    LogEvent(fmt::format("{}_{}", Event::PLAY_SONG_WITH_ORDER, order), Parameter::SONG_NAME, songData.SongNameDownload);
  }
  SendSongStartForm(Event::SONG_START, songData);
}

void TrackingManager::LogSongCompleted(const SongDataModel& songData) {
  // Uses the same parameters as a start but its own counter, since the event name is part of the
  // counter's key.
  SendSongStartForm(Event::SONG_COMPLETED, songData);
}

void TrackingManager::LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID,
                                  const std::string& reason) {
  SendSongEndForm(Event::SONG_FAIL, songData, songPercent, lastNoteID, reason);
}

void TrackingManager::LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID,
                                 const std::string& reason) {
  SendSongEndForm(Event::SONG_END, songData, songPercent, lastNoteID, reason);
}

// Takes mode and play type from the last LogSongStart, and they are empty if there was none.
void TrackingManager::SendSongStartForm(const std::string& eventName, const SongDataModel& song) {
  SendAccumulated(eventName,
                  {{Parameter::SONG_NAME, song.SongNameDownload},
                   {Parameter::SONG_MODE, m_songMode},
                   {Parameter::SONG_UNLOCK_TYPE, ToString(song.Price.Type)},
                   {Parameter::SONG_PLAY_TYPE, m_songPlayType},
                   {Parameter::SONG_ORDER, GetSongOrder(song.ID)}},
                  SongCounter(eventName, song.ID));
}

// Adds progress, last note and reason to the values of a start. Fail and end share this form but
// are counted separately for each song.
void TrackingManager::SendSongEndForm(const std::string& eventName, const SongDataModel& song, int percent,
                                      int lastNote, const std::string& reason) {
  SendAccumulated(eventName,
                  {{Parameter::SONG_NAME, song.SongNameDownload},
                   {Parameter::SONG_UNLOCK_TYPE, ToString(song.Price.Type)},
                   {Parameter::SONG_PLAY_TYPE, m_songPlayType},
                   {Parameter::SONG_MODE, m_songMode},
                   {Parameter::SONG_ORDER, GetSongOrder(song.ID)},
                   {Parameter::SONG_PROGRESS, percent},
                   {Parameter::SONG_LAST_NOTE, lastNote},
                   {Parameter::DIE_REASON, reason}},
                  SongCounter(eventName, song.ID));
}

void TrackingManager::SetUserProperty(const StringPairs& parametersString) {
  // Does not use the event queue: FirebaseManager does the waiting and gives up after its own
  // limit.
  FirebaseManager::Instance().AwaitSetUserProperty(parametersString);
}

void TrackingManager::SetCurrentScreen(const std::string& screenName) {
  FirebaseManager::Instance().SetCurrentScreen(screenName);
}

std::string TrackingManager::GetConnectStatus() {
  return services::IsNetworkReachable() ? TrackingEventParameterValue::ONLINE : TrackingEventParameterValue::OFFLINE;
}

// Reads and raises the counter in one step, so a call made just to look also counts. The first
// call returns 0 and stores 1.
int TrackingManager::GetEventAccumulatedCount(const std::string& eventName) {
  const int count = Prefs::GetInt(eventName);
  Prefs::SetInt(eventName, SaturatedSum(count, 1));
  return count;
}

std::string TrackingManager::GetSongOrder(int songID) {
  // Does nothing for a song that has a place. For a new one it uses up the first assignment, so a
  // later LogSongStart sends no order event.
  AssignSongOrder(songID);
  return std::to_string(Prefs::GetInt(SongOrderKey(songID)));
}

// One operand has to be a std::string, because two character pointers cannot be joined with +.
std::string TrackingManager::GetGameIDName(GameMode mode) { return NamesOf(mode).gameId + std::string("_level_start"); }

}  // namespace Harlune
