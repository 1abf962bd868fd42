/*
 * Runs the game's ad managers against two local ad services and checks when the formats load,
 * retry, show and report. A test scripts the services before AdsApp::Start where the first
 * requests matter, then moves time on with Step and reads the loads and log lines that came out.
 * Configuration comes in two ways: UseUnits replaces the unit names before the start, and Update
 * hands over new remote options while the game runs.
 */
#include "ads/ads_app.h"
#include "ads/ads_setup.h"
#include "ads/native/admob_native_ads_controller.h"
#include "ads/native/admob_native_overlay_controller.h"
#include "core/events/event_dispatcher.h"
#include "services/ads/consent_service.h"

namespace Harlune {
namespace {

using services::AdFormat;
using services::AdPosition;
using testing::UnorderedElementsAre;

constexpr const char* kCard = "App-open card";

// Replaces the whole settings file, so a unit that the JSON leaves out is empty and not the
// built-in one.
void UseUnits(const std::string& json) { Resources::Override("HLAdsSettings.json", json); }

// A new model goes in each time, so options not named fall back to their defaults instead of
// keeping the last values.
void Update(const RemoteConfigDataModel& remote) {
  AdsManager::Instance().SetupConfig(std::make_shared<RemoteConfigDataModel>(remote));
}

TEST(AdStart, ConsentComesFirstAndEverythingIsPreloadedOnce) {
  AdsApp app;
  int ready = 0;
  RegisterListener(app, HLEventID::AdsSDKInitSuccess, [&](const EventParam&) { ++ready; });
  services::LocalConsent::Get().canRequestAds = false;
  app.Manager().InitConsent();
  app.Step(0.4);
  EXPECT_FALSE(app.Manager().IsConsentCompleted);
  // Start runs for 0.7 seconds, less than this delay of 1, which leaves a moment when consent is
  // complete and no ad has been requested.
  app.mediation.script.startDelay = 1;
  app.Start();
  EXPECT_TRUE(app.Manager().IsConsentCompleted);
  EXPECT_EQ(app.mediation.userConsent, false);
  EXPECT_EQ(app.mediation.key, "house");
  EXPECT_THAT(app.loads, IsEmpty());

  app.Step(2);
  EXPECT_TRUE(app.Manager().IsInitSDKSuccess());
  EXPECT_EQ(ready, 1);
  const auto once = [](const char* unit) { return testing::Pair(unit, testing::SizeIs(1)); };
  EXPECT_THAT(app.loads, UnorderedElementsAre(once("house-interstitial"), once("house-rewarded"), once("house-mrec"),
                                              once("house-direct-app-open")));
  EXPECT_TRUE(app.mediation.views.at("house-mrec").refreshes);
  EXPECT_EQ(CountLogged("ads_interstitial_request_success"), 1);
}

TEST(AdStart, OptionsThatComeAfterTheStartPreloadThen) {
  AdsApp app;
  app.direct.script.failsToStart = true;  // which changes nothing
  app.Manager().InitConsent();
  app.Step(1);
  EXPECT_THAT(app.loads, IsEmpty());
  int ready = 0;
  RegisterListener(app, HLEventID::AdsSDKInitSuccess, [&](const EventParam&) { ++ready; });
  // Even a null model counts as the options having come: success is posted and the preloads
  // follow.
  app.Manager().SetupConfig(nullptr);
  app.Step(0.1);
  EXPECT_TRUE(app.Manager().IsInitSDKSuccess());
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(app.Manager().HasVideoRewawrded());
  EXPECT_TRUE(app.Manager().IsAppOpenAdsLoaded);
}

TEST(AdStart, AFailedStartRequestsNothing) {
  AdsApp app;
  app.mediation.script.failsToStart = true;
  app.Start();
  // Asking directly must not get past the failed start either.
  app.Controller().RequestInterstitialAds();
  app.Controller().LoadMREC();
  app.Step(5);
  EXPECT_FALSE(app.Manager().IsInitSDKSuccess());
  EXPECT_THAT(app.loads, IsEmpty());
}

TEST(AdStart, OfEmptyUnitsOnlyTheRewardedAndTheInterstitialAreTried) {
  AdsApp app;
  UseUnits("{}");
  AdmobNativeAdsController::Instance();
  AdmobNativeOverlayController::Instance();
  // The banner is switched on and the native controllers exist, so only the empty names keep them
  // from loading. The two tries counted below share one key, the empty name.
  app.Start(R"({"BannerPosition": 1, "InterstitialLoadBackup": true})");
  app.Manager().LoadBannerCollapsible();
  app.Step(1.5);
  EXPECT_EQ(app.loads[""].size(), 2u);
  EXPECT_EQ(LastLogged("ads_rewarded_request_failed")["reason"], "InvalidUnit");
  EXPECT_EQ(LastLogged("ads_interstitial_request_failed")["reason"], "InvalidUnit");
}

TEST(AdRetries, WaitsDoubleUpTo64SecondsAndStartOverAfterASuccess) {
  const auto showCard = [](AdsApp& app) { app.LeaveAndReturn(), app.Step(2); };
  const struct {
    const char* unit;
    // Makes a unit that holds an ad request again: a video is opened and refused, an app-open card
    // is shown, the others are asked directly.
    std::function<void(AdsApp&)> loadAgain;
    // 2 means that the waits start over. The overlay's entry has 64, since its wait stays at the
    // limit after a success.
    int waitAfterSuccess = 2;
    const char* settings = nullptr;
  } cases[] = {
      {"house-rewarded", [](AdsApp& app) { app.Manager().ViewRewardedVideo(app, nullptr), RefuseVideo(app); }},
      {"house-interstitial", [](AdsApp& app) { app.Controller().RequestInterstitialAds(); }},
      {"house-banner", [](AdsApp& app) { app.Controller().UpdateBannerOption(2); }},
      {"house-mrec", [](AdsApp& app) { app.Controller().LoadMREC(); }},
      {"house-collapsible", [](AdsApp& app) { app.Manager().LoadBannerCollapsible(); }},
      {"house-direct-app-open", showCard},
      {"open", showCard, 2, R"({"MAX_AppOpenID": "open"})"},
      {"house-native", [](AdsApp&) { AdmobNativeAdsController::Instance().ReloadAds(); }},
      {"house-native-overlay", [](AdsApp&) { AdmobNativeOverlayController::Instance().LoadAd(); }, 64},
  };
  for (const auto& [unit, loadAgain, waitAfterSuccess, settings] : cases) {
    SCOPED_TRACE(unit);
    AdsApp app;
    if (settings) UseUnits(settings);
    AddAdManagers(Scenes::Root());
    app.mediation.script.noFill = app.direct.script.noFill = true;
    app.Start(R"({"BannerPosition": 1, "AppOpenEnable": true})");
    app.Manager().LoadBannerCollapsible();
    app.frameDuration = [] { return 0.1; };
    // Counted from the first load, tries at 0, 2, 6, 14, 30, 62 and 126 seconds fail. Fill is back
    // before the try at 190, which succeeds within the next 60 seconds and ends the series, so
    // seven waits are seen.
    app.Step(140);
    app.mediation.script.noFill = app.direct.script.noFill = false;
    app.Step(60);
    EXPECT_THAT(app.WaitsOf(unit), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    // With the earlier loads still in the list, its size could not come to exactly 2 below.
    app.loads.clear();
    app.mediation.script.noFill = app.direct.script.noFill = true;
    loadAgain(app);
    // The first load is the one just asked for, which gets no fill, and the second is its retry;
    // 70 seconds leave room for a wait of 64.
    ASSERT_TRUE(app.StepUntil([&app, id = unit] { return app.loads[id].size() == 2; }, 70));
    EXPECT_THAT(app.WaitsOf(unit), ElementsAre(waitAfterSuccess));
  }
}

TEST(Interstitial, TheBackupUnitReplacesTheMainOneAndRetriesByItself) {
  AdsApp app;
  app.mediation.script.noFill = true;
  app.Start(R"({"InterstitialLoadBackup": true})");
  EXPECT_FALSE(app.loads.contains("house-interstitial-backup"));
  // Counted from the first backup load, the tries at 0 and 2 seconds fail within these 4, and the
  // one at 6 is filled in the next 4.
  app.Step(4);
  EXPECT_FALSE(app.Controller().IsInterstitialAdsLoaded());
  app.mediation.script.noFill = false;
  app.Step(4);
  EXPECT_THAT(app.WaitsOf("house-interstitial-backup"), ElementsAre(2, 4));
  EXPECT_TRUE(app.Controller().IsInterstitialAdsLoaded());
  EXPECT_FALSE(app.loads.contains("house-interstitial"));
}

TEST(Banner, FollowsTheRemotePositionAndStaysHidden) {
  AdsApp app;
  app.Start();
  const auto& views = app.mediation.views;
  EXPECT_FALSE(views.contains("house-banner"));
  for (const auto& [option, position] : {std::pair(1, AdPosition::BottomCenter), {2, AdPosition::TopCenter}}) {
    Update({.BannerPosition = option});
    // The same option again must not load again: the four updates give two loads.
    Update({.BannerPosition = option});
    app.Step(0.1);
    const auto& banner = views.at("house-banner");
    EXPECT_EQ(banner.position, position);
    EXPECT_TRUE(banner.hidden);
    EXPECT_EQ(banner.parameters.at("adaptive_banner"), "true");
    EXPECT_EQ(banner.background, kWhite.WithAlpha(0));
  }
  EXPECT_EQ(app.loads["house-banner"].size(), 2u);
  Update({.BannerPosition = 0});
  EXPECT_FALSE(views.contains("house-banner"));
  Update({.BannerPosition = 2});
  EXPECT_EQ(views.at("house-banner").position, AdPosition::TopCenter) << "switched on again";
}

TEST(CollapsibleBanner, LoadsOnlyAtTheBottomAndReplacesItsView) {
  {
    AdsApp top;
    top.Start(R"({"BannerPosition": 2})");
    top.Manager().LoadBannerCollapsible();
    EXPECT_FALSE(top.direct.latestBanner);
  }
  AdsApp app;
  app.Start(R"({"BannerPosition": 1})");
  std::vector<std::string> events;
  const auto note = [&](const std::string& what) {
    return [&events, what](const HLAdInfo& info) { events.push_back(what + " " + info.Format); };
  };
  HLAdsEvent::BannerCollapsible::OnAdRequestSuccessEvent.Subscribe(app, note("loaded"));
  HLAdsEvent::BannerCollapsible::OnAdClickedEvent.Subscribe(app, note("clicked"));
  HLAdsEvent::BannerCollapsible::OnAdClosedEvent.Subscribe(app, note("closed"));
  app.Manager().LoadBannerCollapsible();
  // This copy does not keep the view alive: it turns empty when the second load replaces the
  // banner.
  const auto first = app.direct.latestBanner;
  app.Manager().LoadBannerCollapsible();
  EXPECT_FALSE(first);
  app.Step(0.1);
  EXPECT_EQ(app.direct.latestBanner->request.extras.at("collapsible"), "bottom");
  app.direct.latestBanner->ReportClick();
  app.Step(0.1);
  // Two loads were asked for but one is noted, as the first view was gone before a frame could
  // bring its answer. The close follows from the click.
  EXPECT_THAT(events,
              ElementsAre("loaded BANNER_COLLAPSIBLE", "clicked BANNER_COLLAPSIBLE", "closed BANNER_COLLAPSIBLE"));
  app.Manager().DestroyBannerCollapsible();
  EXPECT_FALSE(app.direct.latestBanner);
}

TEST(AppOpen, ShowsOnReturnOnlyWhenEnabledAndNeverOverAVideo) {
  for (const bool mediated : {false, true}) {
    SCOPED_TRACE(mediated);
    AdsApp app;
    // The rewarded unit has to be named here too, or the video below would have none.
    if (mediated) UseUnits(R"({"MAX_AppOpenID": "open", "AndroidAppOpenID": "unused", "MAX_AdRewardedID": "video"})");
    app.Start();
    EXPECT_TRUE(app.Manager().IsAppOpenAdsLoaded);
    EXPECT_FALSE(app.loads.contains("unused"));
    app.LeaveAndReturn();
    EXPECT_FALSE(app.Find(kCard));

    Update({.AppOpenEnable = true});
    app.Manager().ViewRewardedVideo(app, nullptr);
    ASSERT_TRUE(app.StepUntil([&] { return !app.Find(kVideo); }));
    // Right after the video has gone a return still shows no card; after a further 0.2 seconds it
    // does.
    app.LeaveAndReturn();
    EXPECT_FALSE(app.Find(kCard));

    app.Step(0.2);
    app.LeaveAndReturn();
    ASSERT_TRUE(app.Find(kCard));
    EXPECT_TRUE(HLAdsEvent::Instance().IsShowingAds);
    app.Step(0.5);
    app.Tap("App-open card/Close");
    EXPECT_FALSE(HLAdsEvent::Instance().IsShowingAds);
    EXPECT_FALSE(app.Manager().IsAppOpenAdsLoaded);
    app.Step(0.1);
    // The next ad is requested before the closed event of the shown one is logged, and its success
    // comes only after that event.
    EXPECT_THAT(LoggedNames("ads_appopen"), ElementsAre("ads_appopen_request", "ads_appopen_request_success",
                                                        "ads_appopen_show", "ads_appopen_paid", "ads_appopen_request",
                                                        "ads_appopen_closed", "ads_appopen_request_success"));
  }
}

TEST(AppOpen, TheSecondServicesAdKeepsForFourHours) {
  // The limit itself is too old: at 239 minutes the ad still shows, at 240, exactly four hours, it
  // does not.
  for (const auto& [minutes, shows] : {std::pair(239, true), {240, false}}) {
    AdsApp app;
    app.Start(R"({"AppOpenEnable": true})");
    // Only the date jumps, with no frames in between, so the age must be measured by the clock and
    // not by game time.
    app.date += std::chrono::minutes(minutes);
    app.LeaveAndReturn();
    EXPECT_EQ(app.Find(kCard) != nullptr, shows);
  }
}

TEST(AppOpen, AnAdThatFailsToShowIsReplaced) {
  AdsApp app;
  app.direct.script.failsToDisplay = true;
  app.Start(R"({"AppOpenEnable": true})");
  app.LeaveAndReturn();
  EXPECT_EQ(LastLogged("ads_appopen_show_failed")["reason"], "ID: house-direct-app-open\n Error by: DisplayFailed");
  app.direct.script.failsToDisplay = false;
  // The ad that failed is used up; the card seen now comes from the one loaded in its place.
  app.LeaveAndReturn();
  EXPECT_TRUE(app.Find(kCard));
}

TEST(NativeAds, LoadASecondAfterTheServiceIsReady) {
  AdsApp app;
  int posts = 0;
  RegisterListener(app, "HL_NATIVE_ADS_LOADED", [&](const EventParam&) { ++posts; });
  AddAdManagers(Scenes::Root());
  app.Start();
  auto& native = AdmobNativeAdsController::Instance();
  // Start has run for 0.7 seconds, which is short of the second that the native ads wait.
  EXPECT_FALSE(native.IsLoaded());
  app.Step(1);
  EXPECT_TRUE(native.IsLoaded() && native.CurrentAds());
  EXPECT_TRUE(AdmobNativeOverlayController::Instance().IsLoaded());
  EXPECT_EQ(posts, 1);
}

TEST(AdRevenue, OfTheMediationServiceReachesAnalyticsAndAttribution) {
  const struct {
    AdFormat format;
    std::string text, paidEvent;
  } cases[] = {{AdFormat::Rewarded, "REWARDED", "ads_rewarded_paid"},
               {AdFormat::Interstitial, "INTER", "ads_interstitial_paid"},
               {AdFormat::Banner, "BANNER", "ads_banner_paid"},
               {AdFormat::Mrec, "MREC", ""}};
  for (const auto& [format, text, paidEvent] : cases) {
    AdsApp app;
    AddAdManagers(Scenes::Root());
    app.Start();
    // The preloads have already logged lines, so only what comes after this point is compared, in
    // full and in order.
    const std::size_t before = LoggedLines().size();
    app.mediation.script.revenue = 0.002;
    app.mediation.ReportRevenue(format, "unit");

    const std::string impression =
        R"( {"ad_platform":"Applovin","ad_source":"House","ad_unit_name":"unit","ad_format":")" + text +
        R"(","value":0.002,"currency":"USD"})";
    std::vector<std::string> expected{"hl_ad_impression" + impression, "ad_impression" + impression};
    // The paid event comes ahead of both impressions; MREC has none, which its empty string stands
    // for.
    if (!paidEvent.empty()) expected.insert(expected.begin(), paidEvent + R"( {"revenue":0.002})");
    const std::vector<std::string> lines = LoggedLines();
    EXPECT_EQ(std::vector(lines.begin() + before, lines.end()), expected);
    EXPECT_THAT(
        LoggedLines("", Sink::Attribution),
        ElementsAre(
            R"(ad_revenue {"monetization_network":"House","mediation_network":3,"currency":"USD","revenue":0.002})"));
  }
}

TEST(AdRevenue, OfTheSecondServiceIsSinglePrecisionAndHasNoStandardImpression) {
  AdsApp app;
  AddAdManagers(Scenes::Root());
  app.Start(R"({"BannerPosition": 1})");
  app.Manager().LoadBannerCollapsible();
  app.direct.script.revenue = 0.001234;
  app.direct.latestBanner->ReportRevenue();
  EXPECT_EQ(CountLogged("ads_banner_paid"), 0);  // it came from another thread
  // This frame brings the report over to the game's thread; until then nothing is logged.
  app.Frame();
  // 0.001234 passes through a float on its way and comes back as this double, so comparing with
  // 0.001234 would fail.
  EXPECT_EQ(std::stod(LastLogged("ads_banner_paid")["revenue"]), 0.0012339999666437507);
  EXPECT_EQ(LastLogged("hl_ad_impression")["ad_format"], "BANNER");
  EXPECT_EQ(CountLogged("ad_impression"), 0);
  EXPECT_EQ(LastLogged("ad_revenue", Sink::Attribution)["mediation_network"], "1");
}

TEST(AdTracking, CoversTheEventsThatNoHouseAdRaises) {
  AdsApp app;
  app.Start();
  // The events are raised by hand, with empty info where its values do not matter. The level is
  // logged all the same, so it does not come from the info.
  HLAdsEvent::Interstitial::OnAdShow({});
  HLAdsEvent::Interstitial::OnAdShowFailed({"unit", "broken"});
  HLAdsEvent::Interstitial::OnAdClicked({});
  HLAdsEvent::Interstitial::OnAdClosed({});
  HLAdsEvent::Banner::OnAdClicked({});
  app.Frame();
  EXPECT_EQ(LastLogged("ads_interstitial_show").parameters, R"({"level":"1","placement":""})");
  EXPECT_EQ(LastLogged("ads_interstitial_show_failed")["reason"], "broken");
  EXPECT_EQ(LastLogged("ads_interstitial_click")["accumulated_count"], "0");
  EXPECT_EQ(LastLogged("ads_interstitial_closed")["placement"], "");
  EXPECT_EQ(LastLogged("ads_banner_click").parameters, "{}");
  EXPECT_EQ(CountLogged("af_ads_interstitial_show", Sink::Attribution), 1);
}

}  // namespace
}  // namespace Harlune
