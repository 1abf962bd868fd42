/*
 * Checks the events, counters and user properties that the tracking manager sends to analytics and
 * attribution. Tests call the manager as the game would and read back the local services' logs.
 * Some delay the service's start to see what is held until then. Others restart on one data
 * folder, where counters, checkpoints and the log itself persist. The last two fill the log past
 * its size limit.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "analytics/firebase_manager.h"
#include "analytics/tracking_manager.h"
#include "core/records/song_data_model.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/analytics/line_log.h"
#include "services/analytics/local_analytics.h"
#include "services/reachability.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace Harlune {
namespace {

using namespace support;
using services::LocalAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;

TrackingManager& Tracking() { return TrackingManager::Instance(); }

// An app whose analytics service is ready. The ad service is never started, so the log holds only the test's events.
struct ReadyApp : TestApp {
  explicit ReadyApp(HeadlessOptions options = {}) : TestApp(std::move(options)) {
    FirebaseManager::Instance().Initialize();
    // The step lets the service finish starting, so events logged by a test go straight through.
    Step(0.1);
  }
};

TEST(Tracking, EarlyEventsArriveOnceAndInOrderWithTheirParameters) {
  TestApp app;
  // The service is ready 2 s after the start: nothing may be in the log at 1.9 s, and the held
  // events must be there by 2.1 s.
  LocalAnalytics::Get().script.startDelay = 2;
  FirebaseManager::Instance();
  Tracking().LogEvent("bare");
  Tracking().LogEvent("one", "value");
  Tracking().LogEvent("text", "name", "value");
  Tracking().LogEvent("number", "name", 0.5);
  Tracking().LogEvent("pair", {"name", "value"});
  // Pairs keep the order given, z before a, and a last name without a value is dropped.
  Tracking().LogEvent("odd", {"z", "1", "a", "2", "left over"});
  app.Step(1.9);
  EXPECT_THAT(LoggedLines(), IsEmpty());
  app.Step(0.2);
  Tracking().LogEvent("later");
  app.Step(1);
  EXPECT_THAT(LoggedLines(),
              ElementsAre("bare {}", R"(one {"id":"value"})", R"(text {"name":"value"})", R"(number {"name":0.5})",
                          R"(pair {"name":"value"})", R"(odd {"z":"1","a":"2"})", "later {}"));
}

TEST(Tracking, CountersAndCheckpointsSurviveARestart) {
  const TempFolder data;
  // Two runs share one folder, the first online and the second offline, and a third only reads the
  // result.
  for (const bool online : {true, false}) {
    const ReadyApp app({.dataFolder = data.path});
    services::SetNetworkReachable(online);
    // A lone name makes no pair, so this call logs nothing and does not raise the count either.
    Tracking().LogEventAccumulated("game_open", {"odd"});
    Tracking().LogEventAccumulated("game_open", {"from", "icon"});
    // Logged in the first run only, since a checkpoint is remembered across restarts. The 21 below
    // leaves no line at all.
    Tracking().LogCheckpoint(7);
    Tracking().LogCheckpoint(21);
  }
  const ReadyApp app({.dataFolder = data.path});
  EXPECT_THAT(LoggedLines(), ElementsAre(R"(game_open {"from":"icon","connection":"online","accumulated_count":0})",
                                         "checkpoint_07 {}",
                                         R"(game_open {"from":"icon","connection":"offline","accumulated_count":1})"));
  // The stored number is the one the next event would carry: the two logged ones had 0 and 1.
  EXPECT_EQ(Prefs::GetInt("game_open"), 2);
}

TEST(Tracking, GameFormsReachAnalyticsAndAttribution) {
  const ReadyApp app;
  const Owner listener;
  std::string checkpoint;
  Tracking().OnLogLTVCheckpoint.Connect(listener, [&](const std::string& name) { checkpoint = name; });
  Tracking().LogStartMode(GameMode::Purrloopmix);
  Tracking().LogLevelStart(GameMode::Whiskspin, "mix");
  Tracking().LogLevelStart(GameMode::Veerway, "12");
  Tracking().LogLevelStart(3);
  Tracking().LogLevelFail(3);
  // Completing level 20 also logs a checkpoint, unlike the start and failure of level 3.
  Tracking().LogLevelCompleted(20);
  // Analytics gets the bare name, while attribution also gets a level, where 0 is sent as 1.
  Tracking().LogEventUserJourney("met_a_cat", 0);
  Tracking().LogAdsRewarded("continue");
  Tracking().LogVirtualCurrencyEarn("coin", 5, "reward", 2);
  Tracking().LogVirtualCurrencySpend("coin", 4, "hat", 2);
  // As a double the value times 100 is about 69.999999, so cutting it off instead of rounding
  // would name the checkpoint 069.
  Tracking().LogLTVCheckPoint(3, 0.7f);  // just under 0.7

  EXPECT_EQ(checkpoint, "LTV_D3_070");
  EXPECT_THAT(
      LoggedLines(),
      ElementsAre(R"(level_start {"id":"Purrloopmix"})", R"(dj_level_start {"id":"mix"})",
                  R"(_level_start {"id":"12"})", R"(level_start {"level":"3"})", R"(level_fail {"level":"3"})",
                  R"(level_completed {"level":"20"})", "checkpoint_20 {}", "met_a_cat {}", "view_ads_to_continue {}",
                  R"(earn_virtual_currency {"virtual_currency_name":"coin","value":5,"source":"reward","level":2})",
                  R"(spend_virtual_currency {"virtual_currency_name":"coin","value":4,"item_name":"hat","level":2})",
                  "LTV_D3_070 {}"));
  // The events with a mode, the rewarded ad and the checkpoints stay out of attribution. Numbers
  // go there as text, while analytics keeps the currency value and level as numbers.
  EXPECT_THAT(
      LoggedLines("", Sink::Attribution),
      ElementsAre(R"(af_level_start {"af_level":"3"})", R"(af_level_fail {"af_level":"3"})",
                  R"(af_level_completed {"af_level":"20"})", R"(af_user_journey {"af_level":"1","af_id":"met_a_cat"})",
                  R"(af_currency_earn {"af_currency":"coin","af_level":"2","af_value":"5","af_placement":"reward"})",
                  R"(af_currency_spend {"af_currency":"coin","af_level":"2","af_value":"4","af_placement":"hat"})"));
}

TEST(Tracking, SongEventsCarryTheLastStartsTypeAndMode) {
  const ReadyApp app;
  const SongDataModel song{.ID = 7, .SongNameDownload = "minuet", .Price = {PriceType::Free}};
  // An empty mode is logged as "normal".
  Tracking().LogSongStart(song, "home", "");
  // The end is told neither the play type nor the mode; both come from the start before it.
  Tracking().LogSongEnd(song, 40, 12, "miss");
  EXPECT_THAT(LoggedLines(),
              ElementsAre(R"(y_play_song_with_order_1 {"song_name":"minuet"})",
                          R"(song_start {"song_name":"minuet","song_mode":"normal","song_unlock_type":"Free",)"
                          R"("song_play_type":"home","song_order":"1","connection":"online","accumulated_count":0})",
                          R"(song_end {"song_name":"minuet","song_unlock_type":"Free","song_play_type":"home",)"
                          R"("song_mode":"normal","song_order":"1","song_progress":40,"song_last_note":12,)"
                          R"("die_reason":"miss","connection":"online","accumulated_count":0})"));

  // Fifty new songs after the first make the last one the 51st. Its accumulated count is still 0,
  // because that count is kept for each song.
  for (int id = 101; id <= 150; ++id) Tracking().LogSongStart({.ID = id}, "home");
  EXPECT_EQ(LastLogged("song_start")["song_order"], "51");
  EXPECT_EQ(LastLogged("song_start")["accumulated_count"], "0");
  // Song 7 again: its count rises to 1, but it keeps order 1 from its first start.
  Tracking().LogSongStart(song, "replay", "hard");
  Tracking().LogSongCompleted(song);
  Tracking().LogSongFail(song, 1, 2);
  EXPECT_EQ(LastLogged("song_start")["accumulated_count"], "1");
  EXPECT_EQ(LastLogged("song_completed")["song_order"], "1");
  EXPECT_EQ(LastLogged("song_fail")["song_mode"], "hard");
  // Orders 1 to 50 each have an event of their own. The 51st song has none, and the replay adds
  // none.
  EXPECT_EQ(LoggedNames("y_play_song_with_order").size(), 50u);
}

// The service is looked for once a second, up to the tenth. Ready at 2.5 s, it is found at 3 s;
// ready at 9.5 s, at 10 s; ready at 10.5 s, it comes after the last look and the property is lost.
TEST(Tracking, UserPropertiesWaitTenSecondsForTheService) {
  for (const auto& [startDelay, level] : {std::pair(2.5f, "2"), {9.5f, "2"}, {10.5f, ""}}) {
    TestApp app;
    LocalAnalytics::Get().script.startDelay = startDelay;
    Tracking().SetUserProperty({"level", "2", "left over"});
    // Stops 0.3 s after the service is ready, at 2.8 s for example, which is still before the next
    // look.
    app.Step(startDelay + 0.3);
    EXPECT_EQ(UserProperty("level"), "");  // until the next whole second
    app.Step(2);
    EXPECT_EQ(UserProperty("level"), level);
  }
}

TEST(Tracking, TheLocalLogStaysBoundedAndKeepsTheLatestEvents) {
  const ReadyApp app;
  // The line break and the invalid byte in the value must not split or spoil a line of the log.
  for (int i = 0; i < 800; ++i) Tracking().LogEvent("event_" + std::to_string(i), std::string(1000, 'x') + "\n\xff");
  const std::vector<std::string> names = LoggedNames();
  ASSERT_GT(names.size(), 200u);
  // The kept events must be an unbroken run up to the newest: with 300 names left, the first has
  // to be event_500.
  EXPECT_EQ(names.front(), "event_" + std::to_string(800 - names.size()));
  EXPECT_EQ(names.back(), "event_799");
  // The limit holds for each file in the folder and not for their sum.
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path())) {
    EXPECT_LE(file.file_size(), services::kLineLogBytes) << file;
  }
}

// A folder at the old log's name can't be replaced: the log drops its older lines instead of stopping.
TEST(Tracking, TheLocalLogGoesOnWhenItsOldFileCannotBeReplaced) {
  const ReadyApp app;
  // The inner folder makes it non-empty, so a plain rename or remove can't clear it out of the
  // way.
  std::filesystem::create_directories(DataFolder::Path() + "/analytics.jsonl.old/inside");
  for (int i = 0; i < 400; ++i) Tracking().LogEvent("event_" + std::to_string(i), std::string(1000, 'x'));
  EXPECT_EQ(LoggedNames().back(), "event_399");
  EXPECT_LE(std::filesystem::file_size(DataFolder::Path() + "/analytics.jsonl"), services::kLineLogBytes);
  // What stood in the way must be left as it was.
  EXPECT_TRUE(std::filesystem::exists(DataFolder::Path() + "/analytics.jsonl.old/inside"));
}

}  // namespace
}  // namespace Harlune
