/*
 * Plays runs of a mix and checks the opening of windows and the rating of touches, the pause after
 * a miss, the tutorial, the end of the music and content that cannot be played. The bot waits for
 * windows and touches pads while State and Clock tell where the run is. A touch counts just while
 * its window is open, so the order and length of the steps between waits and touches decide the
 * rating.
 */
#include "core/profile/profile_manager.h"
#include "dj_fixture.h"
#include "engine/anim/particles.h"
#include "engine/storage/loader.h"
#include "engine/storage/prefs.h"
#include "modes/whiskspin/dj_game_config.h"
#include "shell/scene_id.h"
#include "support/assets.h"
#include "support/logged_events.h"
#include "support/videos.h"

namespace support {
namespace {

class DJRun : public DJTest {
 protected:
  // Each window opens on time, and each touch is rated on its own cat.
  void MixAllOnTime() {
    const DJ_GameConfig& config = *DJ_GameConfig::Instance();
    for (const TimelineInfo& group : GameManager::Instance().CurrentMusicDJData()->timelines) {
      for (const InstrumentMixed& entry : group.instruments) {
        // If a pad is still open, the wait below returns without a new window and the clock has
        // moved on, so the opening time is checked just for the first pad.
        const bool isFirstOfItsBar = DJBot::OpenPads().empty();
        bot->WaitForWindow();
        // A window ends offsetTouch after the entry's own time and lasts touchDuration, so it
        // opens that much before its end. The tolerance of 0.12 s is between three and four frames
        // at 30 a second.
        const float opens = group.timeline + entry.timeOffset + config.offsetTouch - config.touchDuration;
        EXPECT_TRUE(!isFirstOfItsBar || std::abs(Clock() - opens) < 0.12f) << entry.name << " at " << Clock();
        // A tenth of a second into the window is well before its last quarter, so the rating must
        // be perfect.
        app->Step(0.1);
        bot->Touch(entry.name);
        EXPECT_EQ(DJBot::Rating(entry.name), "perfect") << entry.name;
      }
    }
  }
};

TEST_F(DJRun, ThreeStarsLeadThroughAllSixMixesAndAreKept) {
  const TempFolder data;
  withTutorial = true;
  Launch(nullptr, {.dataFolder = data.path});
  app->UseUnevenFrames(30, false);
  std::vector<std::string> played;
  for (int i = 0; i < 6; ++i) {
    // Notes the mix and names it in the message of any failure within this round.
    SCOPED_TRACE(played.emplace_back(CurrentMix()));
    ASSERT_TRUE(ProfileManager::Instance().IsOwnedMusicDJ(*GameManager::Instance().CurrentMusicDJ()));
    {
      // The watch for loads is limited to this block, because going on to the next mix may load.
      const Owner run;
      Loader::Loaded().Connect(run, [](std::string_view what) { ADD_FAILURE() << what << " loads during the run"; });
      bot->Start();
      MixAllOnTime();
      app->WaitFor("Done", 0.7);
      EXPECT_FALSE(Shows("HUD/Home"));
      bot->WaitForResultButtons();
    }
    EXPECT_EQ(State(), Finished);
    EXPECT_TRUE(TestApp::Get("Cannon").Get<Particles>()->IsPlaying());
    EXPECT_EQ(DJBot::WonStars("Panel/Stars"), 3);
    app->Tap("Win/Next mix");
    bot->WaitForStartScreen();
  }
  EXPECT_THAT(played, ElementsAre("Rooftop Warm-up", "Moonlit Stroll", "Neon Alley", "Skyline Fever", "Firefly Dance",
                                  "Catnap Dreams"));
  // TearDown sees the errors of the last app, so those of this one are checked before the next
  // launch.
  EXPECT_THAT(Log::Errors(), IsEmpty());

  Launch(nullptr, {.dataFolder = data.path});
  app->Tap("Mixes");
  for (const std::string& mix : played) {
    EXPECT_EQ(DJBot::WonStars(mix), 3) << mix;
    EXPECT_TRUE(Shows(mix + "/Play") && !Shows(mix + "/Unlock")) << mix;
  }
}

TEST_F(DJRun, CountsDownAndRatesTheLastQuarterOfAWindowGreat) {
  Launch(nullptr, {.fps = 64});  // so that frames add up exactly
  app->Tap("Start");
  // Each count stays for a second and is read in its middle, with the run not yet started.
  for (const char* count : {"3", "2", "1", "Start!"}) {
    app->Step(0.5);
    EXPECT_TRUE(TestApp::ShowsText(count) && State() == Initial) << count;
    app->Step(0.5);
  }
  // Taken before the early touch. The total of three below shows that neither this touch nor the
  // second one on a rated pad vibrates.
  const int vibrations = app->vibrations;
  bot->Touch("Drums");
  EXPECT_EQ(DJBot::Rating("Drums"), "") << "its window is not open yet";

  // At 64 frames a second a window of one second has its last quarter from frame 48 on: 47 is
  // still perfect, 48 is great, and 63 is the last frame before it closes.
  for (const auto& [frames, rating] : {std::pair(47, "perfect"), {48, "great"}, {63, "great"}}) {
    const std::string instrument = bot->WaitForWindow();
    for (int i = 0; i < frames; ++i) app->Frame();
    bot->Touch(instrument);
    EXPECT_EQ(DJBot::Rating(instrument), rating) << frames;
    bot->Touch(instrument);
  }
  EXPECT_EQ(app->vibrations, vibrations + 3);
  EXPECT_FALSE(Shows("Count-down"));
  EXPECT_EQ(DJBot::WonStars("Bar"), 0) << "the fill is still on its way";
  app->Step(0.5);
  EXPECT_EQ(DJBot::WonStars("Bar"), 1);
}

TEST_F(DJRun, ALeadInThatEndsOnZeroHandsOnToTheMusicWithoutAJump) {
  constexpr int kFps = 64;
  Launch(nullptr, {.fps = kFps});
  const float leadInFrames = DJ_GameConfig::Instance()->TotalPrepareInstrumentTime() * kFps;
  // With a whole number of frames, one frame ends exactly on zero, which is the case under test.
  ASSERT_EQ(leadInFrames, std::round(leadInFrames)) << "the frames must add up to the lead-in exactly";
  bot->Start();
  float last = Clock();
  // Goes ten frames past the lead-in, so the change from the counted clock to the music's own lies
  // inside the loop.
  for (int frame = 0; frame < leadInFrames + 10; ++frame) {
    app->Frame();
    // Each frame must move the clock by 1/64 s, about 0.0156, also the one that crosses zero.
    ASSERT_NEAR(Clock() - last, 1.0f / kFps, 0.002f) << "frame " << frame;
    last = Clock();
  }
  EXPECT_GT(Clock(), 0);
  EXPECT_NEAR(Clock(), FindFirst<MixPlayer>()->Time(), 0.002f) << "the run clock is the music";
}

TEST_F(DJRun, AMissHoldsTheRunUntilAVideoIsWatched) {
  Launch();
  bot->Start();
  bot->Mix(1);
  // The second instrument is left alone, and its closing window pauses the run.
  ASSERT_TRUE(app->StepUntil([] { return State() == Paused; }));
  // Both are kept to show that clock and dance stand still during the pause and go on from there.
  const float stoppedAt = Clock(), danceAt = CatOf("Drums").TrackTime();
  EXPECT_EQ(DJBot::Rating("Bass"), "miss");
  // A touch after the miss must not mend it.
  bot->Touch("Bass");
  app->Step(0.4);
  EXPECT_FALSE(Shows("UI_PopUp_Continue"));
  EXPECT_EQ(Peak(Listen(*app, 0.5)), 0);

  app->Tap("Continue");
  RefuseVideo(*app);
  EXPECT_EQ(State(), Paused);
  // A refused video leaves the run paused, with the dance where it was.
  EXPECT_EQ(CatOf("Drums").TrackTime(), danceAt);
  app->Tap("Continue");
  WatchVideo(*app);
  EXPECT_EQ(State(), Playing);
  EXPECT_NEAR(Clock(), stoppedAt, 0.5);
  EXPECT_THAT(DJBot::OpenPads(), IsEmpty());
  // The missed instrument is not asked for again: its rating is cleared, its pad is closed and its
  // cat dances.
  EXPECT_EQ(DJBot::Rating("Bass"), "");
  EXPECT_GT(Peak(Listen(*app, 0.5)), 0.1f);
  EXPECT_EQ(CatOf("Bass").Animation(), "dance");

  bot->PlayToResult();
  EXPECT_EQ(DJBot::WonStars("Panel/Stars"), 3);
  EXPECT_EQ(LastLogged("level_start")["id"], "Whiskspin");
  EXPECT_EQ(LastLogged("dj_level_start")["id"], "Rooftop Warm-up");
  EXPECT_EQ(LastLogged("ads_rewarded_show")["placement"], "musicdj_continue");
}

TEST_F(DJRun, EachOfferCountsDownAnewAndDecliningKeepsTheStarsSoFar) {
  Launch();
  bot->Start();
  bot->Mix(2);
  // The first offer is taken and the second declined, which shows that the count starts at 3
  // again.
  for (const bool declines : {false, true}) {
    bot->Miss();
    for (const char* left : {"3", "2", "1", "0"}) {
      EXPECT_EQ(TestApp::Get("Clock/Label").Get<Text>()->text, left);
      // The way out appears when the count has reached 0, not before.
      EXPECT_EQ(Shows("No thanks"), *left == '0');
      app->Step(1);
    }
    // Leaves the offer open for DeclineToContinue below.
    if (declines) break;
    app->Tap("Continue");
    WatchVideo(*app);
  }
  bot->DeclineToContinue();
  // A declined run stays paused and does not become finished, yet its star is shown and saved.
  EXPECT_EQ(State(), Paused);
  EXPECT_EQ(DJBot::WonStars("Panel/Stars"), 1);
  EXPECT_EQ(ProfileManager::Instance().MusicDJHighStar("Rooftop Warm-up"), 1);
  EXPECT_FALSE(Shows("Win") || Shows("Next mix/video")) << "the next mix is free";
  EXPECT_TRUE(Shows("Neon Alley/Unlock"));
  app->Tap("Replay");
  bot->WaitForStartScreen();
  EXPECT_EQ(CurrentMix(), "Rooftop Warm-up");
}

TEST_F(DJRun, TheTutorialWaitsForTheFirstThreeTouchesUntilAResultIsShown) {
  withTutorial = true;
  Launch();
  bot->Start();
  bot->WaitForWindow();
  EXPECT_TRUE(Shows("UI_PopUp_Tut") && State() == Playing);
  // Far longer than a window. The tutorial holds the run at its end instead of counting a miss.
  app->Step(3);
  EXPECT_TRUE(State() == Paused && !Shows("UI_PopUp_Continue"));
  bot->Touch("Bass");
  EXPECT_TRUE(Shows("UI_PopUp_Tut")) << "only a marked pad ends it";
  bot->Touch("Drums");
  EXPECT_TRUE(!Shows("UI_PopUp_Tut") && State() == Playing);
  // The touch came late, so it is rated great and not perfect.
  EXPECT_EQ(DJBot::Rating("Drums"), "great");

  // No result has been shown yet, so the tutorial starts over on entering again.
  app->Tap("Home");
  bot->Enter();
  bot->Start();
  bot->Mix(1);
  bot->WaitForWindow();
  // For the second pad the marker is there at once, while the pop-up comes about a second later if
  // the pad is not touched.
  EXPECT_TRUE(Shows("Bass/Marker") && !Shows("UI_PopUp_Tut"));
  app->WaitFor("UI_PopUp_Tut", 1.1);
  app->Step(1);
  bot->Touch("Bass");
  // The third window is the last one with a marker. The fourth has none and is left to be missed,
  // which leads to a result.
  for (const bool isMarked : {true, false}) {
    const std::string instrument = bot->WaitForWindow();
    EXPECT_EQ(Shows("Marker"), isMarked);
    if (isMarked) bot->Touch(instrument);
  }
  bot->Miss();
  bot->DeclineToContinue();

  app->Tap("Replay");
  bot->WaitForStartScreen();
  bot->Start();
  bot->WaitForWindow();
  // A result has been shown by now, so the replay runs without any help.
  EXPECT_FALSE(Shows("Marker") || Shows("UI_PopUp_Tut"));
}

TEST_F(DJRun, AGroupThatIsMissedTogetherCostsOneTouchOrOneVideo) {
  for (const bool tutorial : {true, false}) {
    withTutorial = tutorial;
    // Three instruments without an offset of their own share one window and are missed together.
    Launch(WithTimeline(R"([{"instruments": [{"name": "Drums"}, {"name": "Bass"}, {"name": "Guitar"}]}])"));
    bot->Start();
    app->Step(5);
    // One touch in the tutorial, or one video otherwise, must settle all three. Nothing is left to
    // mix then, so "Done" shows.
    tutorial ? bot->Touch("Bass") : (app->Tap("Continue"), WatchVideo(*app));
    EXPECT_GT(Peak(Listen(*app, 1)), 0.1f);
    EXPECT_TRUE(State() == Playing && Shows("Done") && !Shows("UI_PopUp_Continue"));
  }
}

TEST_F(DJRun, EndsWithItsClip) {
  Launch([] {
    // No time is added after the timeline, and the mix gets a short stem as its music, so the run
    // ends with the clip within seconds.
    WithTimeline(R"([{"instruments": [{"name": "Drums"}]}])", 0)();
    Resources::Override("Whiskspin/Music/Phase 1/Mix 1.ogg", Resources::Bytes("Purrloop/Audios/Phase 1/01 Drums.ogg"));
  });
  bot->Start();
  bot->Mix(1);
  app->Step(7.8);
  // Still playing 7.8 s after the touch, the run must show its result within the next 0.3 s.
  EXPECT_EQ(State(), Playing);
  app->WaitFor("UI_PopUp_Result", 0.3);
}

TEST_F(DJRun, AMixThatCannotBePlayedLeadsHome) {
  expectsErrors = true;
  // Each fault is paired with a part of the error it must log, and each gets an app of its own.
  const std::pair<const char*, Action> faults[] = {
      {"timeline is missing", [] { Resources::Override(kFirstTimeline, std::nullopt); }},
      {"has no music", [] { Resources::Override("Whiskspin/Music/Phase 1/Mix 1.ogg", std::nullopt); }},
      {"Harp is not in phase 1", WithTimeline(R"([{"instruments": [{"name": "Drums"}, {"name": "Harp"}]}])")},
      {"has no timeline", WithTimeline("[]")},
      {"brings in no instrument", WithTimeline(R"([{"instruments": []}])")},
      {"the grid has no columns", [] { ChangeAsset("Whiskspin/DJGameConfig", R"({"numOfColumn": 0})"); }},
      {"no stage with room for cats",
       [] {
         // A stage whose parent for cats has no children offers no place to put one.
         Templates::Register("Whiskspin/Prefabs/MainGame/Phase 1", [](Object& root) {
           root.Add<CatManager>(CatManager::View{.catParent = root.AddChild("Backstage")});
         });
       }},
  };
  for (const auto& [problem, fault] : faults) {
    SCOPED_TRACE(problem);
    // Open is used because the start screen, which Launch waits for, does not appear with these
    // faults.
    Open(fault);
    app->WaitForScene(SceneID::MenuHome);
    app->Step(1);
    app->Tap("Whiskspin");
    app->WaitForScene(SceneID::WhiskspinScene);
    EXPECT_FALSE(Shows("Start"));
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(problem)));
    app->FollowBrokenContentNotice("mix");
  }
}

TEST_F(DJRun, AMixWhosePhaseIsMissingSaysWhichAndLeavesTheLevel) {
  expectsErrors = true;
  Open([] { Resources::Override("Purrloop/PhaseData/Phase 2.json", std::nullopt); });
  app->WaitForScene(SceneID::MenuHome);
  // Set to the phase that is missing, to show that the failed lookup leaves the level alone.
  ProfileManager::Instance().SetLevel(2);
  // The mode opens with the mix played last, so entering it leads straight to the missing phase.
  Prefs::SetInt("dj_last_music_played", 4);  // a mix of phase 2
  app->Tap("Whiskspin");
  app->WaitForScene(SceneID::WhiskspinScene);
  EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("phase 2 is missing")));
  EXPECT_EQ(ProfileManager::Instance().Level(), 2);
}

}  // namespace
}  // namespace support
