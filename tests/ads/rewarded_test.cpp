/*
 * Plays rewarded videos against scripted ad services and checks what the caller hears, what the
 * player sees and what gets logged. A test sets the script, starts the app, asks for a video and
 * then steps time until the outcome is due. The script is read as the run goes on, so a test can
 * change it between a load and a display. Outcomes gather in one list in order of arrival, which
 * exposes a missing, doubled or misdirected one.
 */
#include "ads/ads_app.h"
#include "ads/ads_setup.h"
#include "core/events/event_dispatcher.h"
#include "core/hl_game_config.h"
#include "engine/storage/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "services/reachability.h"
#include "shell/script_localization.h"
#include "shell/ui_loading_screen.h"

namespace Harlune {
namespace {

using Script = services::LocalAdService::Script;

class VideoApp : public AdsApp {
 public:
  // Notes "<name> won" or "<name> lost".
  void Ask(const std::string& name = "video", const Owner* caller = nullptr) {
    // The time is taken once per request, and the outer lambda then builds one callback for each
    // outcome. Each callback holds its own copy of the text, since it runs long after Ask has
    // returned.
    const auto note = [this, asked = Time::RealNow()](const std::string& outcome) {
      return [=, this] {
        EXPECT_TRUE(m_main.IsMainThread());
        outcomes.push_back(outcome);
        secondsToOutcome = Time::RealNow() - asked;
      };
    };
    // The first argument is the owner of the request. Passing an object of the scene instead of
    // the app lets a test destroy the owner while the request is open.
    Manager().ViewRewardedVideo(caller ? *caller : *this, note(name + " won"), note(name + " lost"), "unlock_cat");
  }
  static bool IsBusy() { return UILoadingScreen::Instance().IsLoading(); }

  std::vector<std::string> outcomes;
  double secondsToOutcome = 0;

 private:
  Dispatcher m_main = Dispatcher::Main();
};

// Seconds count from the request to the outcome. A clip lasts 5 s, so a reward 0.05 s after the
// close wins at 5.05, while one due after 0.3 s is given up at about 5.1. A load of 2.1 s is
// already under way when the request is made, so about 2 s of waiting and 5 s of video give 7.
// Even a wait without limit, or one set to 1e9, ends at 30.
TEST(RewardedVideo, EveryScriptedCaseEndsInExactlyOneOutcome) {
  const struct {
    const char* name;
    Script script;
    const char* remote;
    bool won;
    double seconds;
    bool notice;
  } cases[] = {
      {"reward, then close", {}, "{}", true, 5, false},
      {"close, then reward", {.rewardAfterClose = 0.05f}, "{}", true, 5.05, false},
      {"reward too late", {.rewardAfterClose = 0.3f}, "{}", false, 5.1, false},
      {"with revenue", {.revenue = 0.002}, "{}", true, 5, false},
      {"failed display", {.failsToDisplay = true}, "{}", false, 0, false},
      {"failed start: as a failed load", {.failsToStart = true}, "{}", false, 0.2, true},
      {"failed start, waiting without limit",
       {.failsToStart = true},
       R"({"RewardedAdsKeepLoading": true})",
       false,
       0.2,
       true},
      {"no fill: the first retry ends the wait", {.noFill = true}, "{}", false, 2, true},
      {"late load", {.loadDelay = 2.1f}, "{}", true, 7, false},
      {"load too late", {.loadDelay = 7}, "{}", false, 5.2, true},
      {"shorter wait", {.loadDelay = 7}, R"({"RewardedAdsTimeWaitLoad": 0.9})", false, 1, true},
      {"wait without limit", {.loadDelay = 7.1f}, R"({"RewardedAdsKeepLoading": true})", true, 12, false},
      {"wait without limit, for a load that never ends",
       {.loadDelay = 1e6},
       R"({"RewardedAdsKeepLoading": true})",
       false,
       30,
       true},
      {"a longer wait than is reasonable", {.loadDelay = 1e6}, R"({"RewardedAdsTimeWaitLoad": 1e9})", false, 30, true},
      {"granted without a video", {.failsToStart = true}, R"({"RewardedCanSkip": true})", true, 0.2, false},
  };
  for (const auto& [name, script, remote, won, seconds, notice] : cases) {
    SCOPED_TRACE(name);
    VideoApp app;
    app.mediation.script = script;
    app.Start(remote);
    app.Ask();
    EXPECT_TRUE(app.IsBusy());
    // Runs 3 s past the expected moment, so that a second outcome would be caught as well.
    app.Step(seconds + 3);
    EXPECT_THAT(app.outcomes, ElementsAre(won ? "video won" : "video lost"));
    EXPECT_NEAR(app.secondsToOutcome, seconds, 0.06);
    EXPECT_FALSE(app.IsBusy());
    EXPECT_FALSE(app.Find(kVideo));
    // The text and the log entry go together: both appear when no video could be offered, and
    // neither when a video was shown or failed to display.
    EXPECT_EQ(app.ShowsText(ScriptLocalization::NO_ADS_AVAILABLE()), notice);
    EXPECT_EQ(CountLogged("ads_rewarded_show_notready"), notice ? 1 : 0);
  }
}

TEST(RewardedVideo, AWatchedVideoIsTrackedAndReplaced) {
  VideoApp app;
  app.Start();
  app.Ask();
  WatchVideo(app);
  // Leaves time for the replacement to load, which is why the request and its success appear twice
  // in the log below.
  app.Step(0.2);
  EXPECT_THAT(LoggedLines("ads_rewarded"),
              ElementsAre("ads_rewarded_request {}", "ads_rewarded_request_success {}",
                          R"(ads_rewarded_show_ready {"connection":"online","accumulated_count":0})",
                          R"(ads_rewarded_show {"placement":"unlock_cat","level":"1"})",
                          R"(ads_rewarded_paid {"revenue":0.0})", R"(ads_rewarded_closed {"placement":"unlock_cat"})",
                          "ads_rewarded_request {}", "ads_rewarded_request_success {}"));
  // Attribution hears of the show alone, under its own prefix and with the level as text.
  EXPECT_THAT(LoggedLines("af_", Sink::Attribution),
              ElementsAre(R"(af_ads_rewarded_show {"af_level":"1","af_placement":"unlock_cat"})"));
  EXPECT_TRUE(app.Manager().HasVideoRewawrded());
}

TEST(RewardedVideo, TheClipCountsDownTakesEveryTouchAndHoldsItsFloorOnlyWhileItShows) {
  VideoApp app;
  AddAdManagers(Scenes::Root());
  UILoadingScreen::Instance();
  app.Start();
  std::vector<std::string> loads;
  // Records each load from here on, to show that the floor picture is fetched when the clip opens
  // and not before.
  Loader::Loaded().Connect(app, [&](std::string_view what) { loads.emplace_back(what); });
  app.Ask();
  app.Step(1.5);
  // After 1.5 s of a 5 s clip 3.5 s remain, and the countdown rounds up to 4.
  EXPECT_TRUE(app.ShowsText("4"));
  EXPECT_THAT(loads, ElementsAre(kVideoFloor));
  const Image& floor = *app.Get(std::string(kVideo) + "/Dance floor").Get<Image>();
  EXPECT_TRUE(floor.sprite);
  // Two opposite corners and the centre: the topmost widget at each must belong to the video, or a
  // touch would reach the game beneath.
  for (const Vec2 place : {Vec2(1), Screen::Size() / 2.0f, Screen::Size() - 1.0f}) {
    EXPECT_THAT(WidgetAt(place)->GetObject().Path(), testing::HasSubstr(kVideo));
  }
  app.LeaveAndReturn(10);  // time away is not time watched
  EXPECT_TRUE(app.ShowsText("4"));
  RefuseVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("video lost"));
  EXPECT_FALSE(app.IsBusy());
  // Closing must both release the picture and hide its object. The reference taken while the clip
  // ran is still read here, so the object itself has to outlive the close.
  EXPECT_FALSE(floor.sprite || floor.GetObject().IsActiveSelf());
  EXPECT_THAT(loads, ElementsAre(kVideoFloor));
  // The handler writes to a local list that is destroyed before the app, so it must be
  // disconnected first.
  Loader::Loaded().Disconnect(app);
}

// Refusing the second video means that it can be won only by the first one's late reward. With
// 0.15 s that reward lands in the half second before the second request, and with 1.5 s it lands
// during the second clip.
TEST(RewardedVideo, ALateRewardNeverPaysForTheNextVideo) {
  for (const float late : {0.15f, 1.5f}) {  // before the next video opens, and while it plays
    VideoApp app;
    app.mediation.script.rewardAfterClose = late;
    app.Start();
    app.Ask("first");
    WatchVideo(app);
    app.Step(0.5);
    app.Ask("second");
    app.Step(2);
    RefuseVideo(app);
    app.Step(2);
    EXPECT_THAT(app.outcomes, ElementsAre("first lost", "second lost"));
  }
}

TEST(RewardedVideo, AVideoStartedRightAfterARewardIsNotFailedByTheLastOnesClose) {
  VideoApp app;
  app.mediation.script.rewardAfterClose = 0;
  app.Start();
  app.Ask("first");
  // Asks again as soon as the first outcome is in and a replacement is loaded, the earliest moment
  // at which a second video can open.
  ASSERT_TRUE(app.StepUntil([&] { return !app.outcomes.empty() && app.Manager().HasVideoRewawrded(); }));
  app.Ask("second");
  app.Step(1);
  // A second into the new clip the flag must still be set; the first video's close must not have
  // cleared it.
  EXPECT_TRUE(HLAdsEvent::Instance().IsShowingAds);
  WatchVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("first won", "second won"));
}

// The reward may follow the close by a moment; a tap in that moment, from any caller, opens no second video.
TEST(RewardedVideo, NoSecondVideoIsShownWhileTheLastOnesOutcomeIsOnItsWay) {
  VideoApp app;
  app.mediation.script.rewardAfterClose = 0.05f;
  app.Start();
  app.Ask("first");
  app.WaitFor(kVideo, 6);
  ASSERT_TRUE(app.StepUntil([&] { return !app.Find(kVideo); }, 6));
  // The test is meaningful only in the gap after the video has gone and before its outcome has
  // come.
  ASSERT_TRUE(app.outcomes.empty());
  app.Ask("second");
  app.Step(1);
  EXPECT_FALSE(app.Find(kVideo));
  // The second request is dropped without a win or a loss. Once the first is settled, a third one
  // plays as usual.
  EXPECT_THAT(app.outcomes, ElementsAre("first won"));
  app.Ask("third");
  WatchVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("first won", "third won"));
}

// The second request comes 1 s into the first one's clip. No new clip is needed: the one on screen
// ends and pays the second caller, while the first caller hears nothing.
TEST(RewardedVideo, ALaterShowTakesOverTheOutcome) {
  VideoApp app;
  app.Start();
  app.Ask("first");
  app.Step(1);
  app.Ask("second");
  ASSERT_TRUE(app.StepUntil([&] { return !app.Find(kVideo); }));
  app.Step(1);
  EXPECT_THAT(app.outcomes, ElementsAre("second won"));
  EXPECT_FALSE(app.IsBusy());
}

TEST(RewardedVideo, AFailedDisplayIsReportedAndTheNextVideoPlays) {
  VideoApp app;
  app.Start();
  // Set after the start, so the load has already succeeded and only the display fails.
  app.mediation.script.failsToDisplay = true;
  app.Ask("first");
  app.Step(0.1);
  EXPECT_EQ(LastLogged("ads_rewarded_show_failed").parameters,
            R"({"placement":"unlock_cat","reason":"DisplayFailed"})");
  app.mediation.script.failsToDisplay = false;
  app.Ask("second");
  WatchVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("first lost", "second won"));
}

TEST(RewardedVideo, AFailureFromBeforeAWaitDoesNotEndIt) {
  VideoApp app;
  app.Start();
  app.Ask("first");
  // The first video is already loaded, so this affects its replacement, which is requested when
  // the clip closes.
  app.mediation.script.noFill = true;
  WatchVideo(app);
  app.Step(0.5);
  // Makes sure that the failure was reported before the second request begins to wait.
  ASSERT_EQ(CountLogged("ads_rewarded_request_failed"), 1);

  std::vector<std::string> posts;
  RegisterListener(app, HLEventID::AdsStartWaitToShow, [&](const EventParam&) { posts.emplace_back("start"); });
  RegisterListener(app, HLEventID::AdsWaitCompleted, [&](const EventParam&) { posts.emplace_back("end"); });
  // From here a retry succeeds. Were the old failure taken for the new wait's result, the second
  // request would be lost instead of won.
  app.mediation.script.noFill = false;
  app.Ask("second");
  WatchVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("first won", "second won"));
  EXPECT_THAT(posts, ElementsAre("start", "end"));
}

// The first script has the clip on screen when the scene goes, the second has the request still
// waiting for a load.
TEST(RewardedVideo, AResultForASceneThatHasGoneIsDropped) {
  for (const Script& script : {Script{}, Script{.loadDelay = 1e6}}) {
    VideoApp app;
    app.mediation.script = script;
    app.Start();
    // The request belongs to an object of the current scene, so loading another scene destroys its
    // owner.
    app.Ask("video", &Scenes::Root().AddChild("Tile"));
    Scenes::Register(AdsApp::kScene + 1, {"Without popups", [](Object&) {}});
    Scenes::Load(AdsApp::kScene + 1);
    app.Step(1);
    EXPECT_TRUE(app.IsBusy());
    // Six seconds in total cover both the 5 s clip and the wait of about 5.2 s. The loading screen
    // must be released even though nobody is left to be told.
    app.Step(5);
    EXPECT_THAT(app.outcomes, IsEmpty());
    EXPECT_FALSE(app.IsBusy());
  }
}

TEST(RewardedVideo, OfflineWithoutAVideoFailsAtOnceAndNeverGrants) {
  VideoApp app;
  // The network goes before the start, so that no video can have been loaded.
  services::SetNetworkReachable(false);
  // The same setting turns a failed start into a win in the table above; offline it must not.
  app.Start(R"({"RewardedCanSkip": true})");
  app.Ask();
  EXPECT_FALSE(app.IsBusy());
  // The outcome is delivered by the next frame and not inside the request.
  app.Frame();
  EXPECT_THAT(app.outcomes, ElementsAre("video lost"));
  EXPECT_TRUE(app.ShowsText("No network available, please connect to the network and try again!"));
}

TEST(RewardedVideo, TheDebugSwitchGrantsWithoutAVideo) {
  VideoApp app;
  app.Start();
  HLGameConfig::Instance().IsDebugMode = HLGameConfig::Instance().DebugConfig.IsSkipAds = true;
  app.Ask();
  app.Frame();
  EXPECT_THAT(app.outcomes, ElementsAre("video won"));
  EXPECT_FALSE(app.Find(kVideo));
}

// The placement is worked out from the mode at each call, so changing the mode between calls must
// be enough.
TEST(RewardedVideo, TheContinuePlacementFollowsTheMode) {
  const AdsApp app;
  for (const auto& [mode, placement] : {std::pair(GameMode::Whiskspin, "musicdj_continue"),
                                        {GameMode::Pawkeys, "piano_continue"},
                                        {GameMode::Veerway, "yumble_continue"}}) {
    GameManager::Instance().Mode = mode;
    EXPECT_EQ(AdsManager::CONTINUE_REPLACEMENT_WITH_MODE(), placement);
  }
}

// As in a window, where nothing waits for the service's thread.
TEST(RewardedVideo, ReportsMayArriveWhileFramesRun) {
  VideoApp app;
  Platform::Get().isRealTime = true;
  // Neither service has anything to offer, so the loads go on failing and being retried while
  // frames run.
  app.mediation.script.noFill = app.direct.script.noFill = true;
  app.Start(R"({"BannerPosition": 1})");
  // Three loads mean the first one and two retries, enough for failure reports to have crossed
  // into running frames.
  ASSERT_TRUE(app.StepUntil([&] { return app.loads["house-rewarded"].size() >= 3; }, 6000));
  app.mediation.script.noFill = false;
  ASSERT_TRUE(app.StepUntil([&] { return app.Manager().HasVideoRewawrded(); }, 6000));
  app.Ask();
  WatchVideo(app);
  EXPECT_THAT(app.outcomes, ElementsAre("video won"));
}

}  // namespace
}  // namespace Harlune
