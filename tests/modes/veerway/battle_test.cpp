/*
 * Fights battles with a bot that taps at a given rate and checks the bar, the bands, the names
 * beside it and the outcome. EnterBattle sets a battle up, optionally with tuning as JSON, and
 * Fight then runs it until it is decided, its time is up or its callback returns true; callbacks
 * that return false just watch each frame. A fill near 1 means that the player wins, near 0 that
 * the opponents do. Without taps the bar turns against the player within a quarter of a second,
 * which is why several tests step 0.4 seconds before they start tapping.
 */
#include "modes/purrloop/stage/cat_music_animation.h"
#include "modes/veerway/veerway_fixture.h"

namespace support {
namespace {

using Battle = VeerwayTest;

Vey_BattleController& Bar() { return VeerwayBot::Bar(); }
float ScaleOf(const std::string& cat) { return TestApp::Get(cat).scale.x; }

// Taps that never leave a gap.
constexpr VeerwayBot::Tapping kSteady{.perSecond = 10, .unevenness = 0, .reaction = 0};

// How often the bar is taken from a player who keeps tapping.
int CountTakeovers(VeerwayBot& bot, double seconds) {
  int takeovers = 0;
  bool wasPushing = false;
  bot.Fight(kSteady, seconds, [&] {
    // The exchange yields the state of the frame before and stores the present one, so only a
    // change from pushing to not pushing counts. It stands on the left of the && so that it runs
    // on every frame. As wasPushing starts out false, the first frame adds nothing.
    takeovers += std::exchange(wasPushing, Bar().IsPlayerPushing()) && !Bar().IsPlayerPushing();
    return false;
  });
  return takeovers;
}

TEST_F(Battle, WithoutTapsTheBarTurnsAndTheOpponentsGrowUntilTheyWin) {
  EnterBattle();
  app->Step(0.15);
  EXPECT_TRUE(Bar().IsPlayerPushing());
  EXPECT_GT(Bar().Fill(), 0.5f);
  app->Step(0.1);
  // The player starts out pushing; with no tap that lasts beyond 0.15 seconds but not to 0.25.
  EXPECT_FALSE(Bar().IsPlayerPushing());
  app->Step(0.25);
  EXPECT_NEAR(ScaleOf("Mine/Cat"), 0.85f, 0.02f);
  EXPECT_NEAR(ScaleOf("Opponents/Opponent"), 1.1f, 0.02f);
  app->Step(2);
  // The backgrounds meet where the bar's colours do.
  const auto edge = [](const std::string& name) {
    const Object& object = TestApp::Get(name);
    // The point as far across the image as it is filled, in world units, so that two images of
    // different widths can be compared.
    return object.WorldRect().At(Vec2(object.Get<Image>()->fillAmount)).x;
  };
  EXPECT_NEAR(edge("My background"), edge("Battle bar/Mine"), 0.001f);

  EXPECT_FALSE(bot->Fight({.perSecond = 0}).won);
  EXPECT_NEAR(ScaleOf("Mine/Cat"), 1, 0.02f);
  EXPECT_NEAR(ScaleOf("Opponents/Opponent"), 1.3f, 0.02f);
  app->WaitFor("UI_PopUp_VeyLose");
}

// Won or lost, the bar stands at one end: the badge stays on the screen and off both names.
TEST_F(Battle, TheBadgeStaysOnTheScreenAndClearOfTheNamesAtEitherEnd) {
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins ? "won" : "lost");
    EnterBattle();
    EXPECT_EQ(bot->Fight(wins ? kSteady : VeerwayBot::Tapping{.perSecond = 0}).won, wins);
    app->Step(0.5);
    const Rect badge = *TestApp::RectOf(TestApp::Get("Battle bar/burst"));
    const Rect screen{Vec2(0), Screen::Size()};
    EXPECT_TRUE(screen.Contains(badge.min) && screen.Contains(badge.max));
    for (const char* tag : {"You tag", "Rivals tag"})
      EXPECT_FALSE(badge.Overlaps(*TestApp::RectOf(TestApp::Get(tag)))) << tag;
  }
}

TEST_F(Battle, TheBarMovesAHundredthAFrameAtMost) {
  // At this speed an unlimited bar would cover 50 / 60, or about 0.83, in one frame at 60 frames a
  // second.
  EnterBattle(R"({"speedBattleBar": 50})");
  float last = Bar().Fill();
  EXPECT_TRUE(bot->Fight(kSteady, 5,
                         [&] {
                           // Only a rise is limited here; the small excess over 0.01 allows for
                           // float rounding.
                           EXPECT_LE(Bar().Fill() - std::exchange(last, Bar().Fill()), 0.0101f);
                           return false;
                         })
                  .won);
}

TEST_F(Battle, TheBotStrikesBackOnlyAsPlannedWhenThePlayerRetakesTheBar) {
  const struct {
    const char* tuning;
    double hesitation;
    int takeovers;
  } cases[] = {
      {R"("maxTimeReattack": 1, "deltaTap": 0.5)", 0, 0},
      {R"("maxTimeReattack": 1)", 0, 1 + 2},  // the button comes too late to keep the first turn
      {R"("maxTimeReattack": 1)", 0.4, 2},
      {R"("maxTimeReattack": 2, "maxFillAmountCanReattack": 1, "minTimeCanReattack": 0)", 0.4, 4},
      {R"("maxTimeReattack": 0)", 0.4, 0},
      {R"("maxFillAmountCanReattack": 0.3)", 0.4, 0},
      {R"("minTimeCanReattack": 1000)", 0.4, 0},
      {R"("botWinRate": 0)", 0.4, 0},
  };
  for (const auto& [tuning, hesitation, takeovers] : cases) {
    EnterBattle(std::string(R"({"countBotReattack": [2, 3], )") + tuning + "}");
    app->Step(hesitation);
    EXPECT_EQ(CountTakeovers(*bot, 40), takeovers) << tuning;
    // Whatever the bot does, the steady player has won in the end.
    EXPECT_GT(Bar().Fill(), 0.99f) << tuning;
  }
}

TEST_F(Battle, AReattackSlowsThePlayerDownAndThenHoldsTheBar) {
  EnterBattle(R"({"botReattackTimers": [1, 1]})");
  app->Step(0.4);
  std::vector<float> fills;
  bot->Fight(kSteady, 20, [&] {
    fills.push_back(Bar().Fill());
    // The first frames are passed over because the bar has already turned during the wait, and the
    // fight would otherwise stop before the player has retaken it.
    return fills.size() > 2 && !Bar().IsPlayerPushing();
  });
  // Guards the reads below: speed(30) reaches back 32 entries from the end.
  ASSERT_GT(fills.size(), 60u);
  // The difference between two neighbouring frames times 60 frames a second: 0.41 after 0.40 is a
  // speed of 0.6.
  const auto speed = [&](int framesAgo) { return (fills.rbegin()[framesAgo] - fills.rbegin()[framesAgo + 1]) * 60; };
  EXPECT_NEAR(speed(30), Vey_GameConfig::Instance()->speedBattleBar / 2, 0.005f);
  // Half a second before the takeover the player still moves at half speed; right before it the
  // bar has all but stopped.
  EXPECT_LT(speed(2), 0.01f);
  // The time until the player pushes again, close to the one second set in botReattackTimers.
  EXPECT_NEAR(bot->Fight(kSteady, 20, [] { return Bar().IsPlayerPushing(); }).seconds, 1.05, 0.1);
}

TEST_F(Battle, BothBandsFightInColourFacingEachOtherAndAtTheirOwnTempo) {
  EnterBattle();
  // From the first frame, before the bar first turns.
  for (const double end = Time::Now() + 0.5; Time::Now() < end;) {
    app->Frame();
    for (const auto* dance : app->Get("Arena").GetAll<Purrloop::CatMusicAnimation>()) {
      ASSERT_EQ(dance->Anim().timeScale, 1) << dance->GetObject().Path() << " at " << Bar().Fill();
    }
  }
  for (const auto& [band, side, animation] :
       {std::tuple("Arena/Mine", -1.0f, "3_vey_idle"), std::tuple("Arena/Opponents", 1.0f, "4_vey_battle")}) {
    const auto dances = app->Get(band).GetAll<Purrloop::CatMusicAnimation>();
    EXPECT_EQ(dances.size(), 4u);
    for (const Purrloop::CatMusicAnimation* dance : dances) {
      EXPECT_EQ(dance->Anim().color, kWhite);
      EXPECT_EQ(dance->Anim().Animation(), animation);
      EXPECT_EQ(dance->Anim().timeScale, 1);
      // The side is -1 on the left and 1 on the right. For the left band x = -2 gives 2, above
      // zero, and its scale must be positive; the right band is mirrored, so its scale is
      // negative.
      EXPECT_GT(dance->GetObject().WorldPosition().x * side, 0);
      EXPECT_LT(dance->GetObject().WorldScale().x * side, 0);
    }
  }
}

TEST_F(Battle, EachBandKeepsToItsSideAndBothNamesStayClearOfTheBurstWhereverTheBarStands) {
  for (const double taps : {0.0, 10.0}) {
    SCOPED_TRACE(taps);
    EnterBattle();
    // These keep the worst value of the whole fight. A negative overlap is the distance still free
    // between a cat and the seam.
    float mineOver = -1, rivalsOver = -1, namesCovered = 0;
    const auto look = [&] {
      const Object& background = app->Get("My background");
      const float seam = background.WorldRect().At(Vec2(background.Get<Image>()->fillAmount)).x;
      for (const Skeleton* cat : app->Get("Arena/Mine").GetAll<Skeleton>()) {
        // The right edge of the cat less the seam: an edge at 1.2 and a seam at 1.5 give -0.3, and
        // anything above zero has crossed over.
        mineOver = std::max(mineOver, cat->GetObject().ToWorld()(cat->LocalBounds()).max.x - seam);
      }
      for (const Skeleton* cat : app->Get("Arena/Opponents").GetAll<Skeleton>()) {
        rivalsOver = std::max(rivalsOver, seam - cat->GetObject().ToWorld()(cat->LocalBounds()).min.x);
      }
      const Rect versus = app->Get("burst/Label").WorldRect();
      for (const char* name : {"You tag", "Rivals tag"}) {
        const Rect tag = app->Get(name).WorldRect();
        if (tag.Overlaps(versus)) namesCovered = std::max(namesCovered, tag.Intersection(versus).Size().x);
      }
      return false;
    };
    const bool won = bot->Fight({.perSecond = taps, .unevenness = 0, .reaction = 0}, 60, look).won;
    EXPECT_EQ(won, taps > 0);
    // Through the closing fill too, which pushes the beaten band off the screen.
    app->StepUntil([&] { return look() || app->Find(won ? "UI_PopUp_VeyWin" : "UI_PopUp_VeyLose"); }, 3);
    EXPECT_LT(mineOver, 0);
    EXPECT_LT(rivalsOver, 0);
    EXPECT_EQ(namesCovered, 0);
    EXPECT_TRUE(app->ShowsText("You") && app->ShowsText("Rivals"));
  }
}

TEST_F(Battle, OnceLostNoTapTurnsIt) {
  EnterBattle();
  bot->Fight({.perSecond = 0});
  // The battle is decided, so this tap must neither hand the bar back nor change how the player's
  // band dances.
  app->Tap("Tap");
  EXPECT_FALSE(Bar().IsPlayerPushing());
  EXPECT_EQ(app->Get("Arena/Mine").GetAll<Skeleton>().front()->Animation(), "3_vey_idle");
}

TEST_F(Battle, OnceWonNoRunningReattackTurnsIt) {
  // So slow a re-attack that the player reaches the end in its midst.
  EnterBattle(R"({"speedBattleBar": 0.3, "botReattackTimers": [4, 4], "countBotReattack": [1, 2]})");
  // Lets the bar turn first, because the bot strikes back only after the player has retaken it.
  app->Step(0.4);
  ASSERT_TRUE(bot->Fight(kSteady).won);
  // False means that the bar did not turn in five seconds, which is longer than the four the
  // re-attack is set to last.
  EXPECT_FALSE(app->StepUntil([] { return !Bar().IsPlayerPushing(); }, 5));
}

TEST_F(Battle, SixTapsASecondWinAndTwoLoseInGoodTime) {
  for (const auto& [fps, seed] : {std::pair(30, 1u), std::pair(60, 2u), std::pair(144, 3u)}) {
    SCOPED_TRACE(fps);
    // Entered by hand instead of through EnterBattle, in order to choose the frame rate and the
    // seed; the result has to hold at 30, 60 and 144 frames a second.
    Enter(1, "{}", {.fps = fps, .seed = seed});
    bot->StartBattle();
    const VeerwayBot::Outcome fast = bot->Fight({.perSecond = 6, .reaction = 0, .seed = seed});
    EXPECT_TRUE(fast.won);
    EXPECT_THAT(fast.seconds, testing::AllOf(testing::Gt(5), testing::Lt(20)));
    bot->WaitForEnd();
    // The slow fight is a replay in the same app, so it also depends on the bar starting over
    // after a win.
    app->Tap("Try again");
    bot->WaitForOptions();
    bot->StartBattle();
    bot->Fight({.perSecond = 2, .seed = seed}, 25);
    EXPECT_LT(Bar().Fill(), 0.01f);
  }
}

}  // namespace
}  // namespace support
