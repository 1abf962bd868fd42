// The tutorial, the combos and the way from phase to phase.

#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "on_stage.h"
#include "shell/hl_scene_manager.h"
#include "shell/scene_id.h"

namespace support {
namespace {

using namespace Harlune;

constexpr char kCongratulation[] = "UI_PopUp_Congratulate";

// False when there is no spotlight, so a true result also proves that the tutorial is on the
// screen.
bool SpotlightIsOn(const Object& target) {
  const Object* hole = TestApp::Find("Tutorial/spotlight");
  return hole && Length(TestApp::CenterOf(*hole) - TestApp::CenterOf(target)) < 1;
}

float Progress(const std::string& combo) { return TestApp::Get(combo + "/ring").Get<Image>()->fillAmount; }
// The state is read from the name of the sprite that is shown, so renaming the lit icons breaks
// this check.
bool IsLit(const std::string& combo) {
  return TestApp::Get(combo + "/Icon").Get<Image>()->sprite->name.ends_with("_on");
}

TEST(Tutorial, LeadsThroughTwoDropsAndAComboPreview) {
  // Built from Player and PurrloopBot rather than OnStage, whose constructor marks the tutorial as
  // completed.
  Player player({.size = {540, 1200}});
  PurrloopBot bot(player);
  bot.Enter(1);
  EXPECT_TRUE(SpotlightIsOn(bot.Tile("Drums")));
  player.Step(1.3);
  EXPECT_TRUE(player.RectOf(bot.Cat(1))->Contains(player.CenterOf(player.Get("Hand"))));

  player.Down(0, player.CenterOf(bot.Tile("Drums")));
  player.Frame();
  EXPECT_FALSE(player.Find("Hand") || player.Find("Tutorial"));
  // Let go where it was picked up, the tile counts as not dropped: the hand starts again from the
  // tile, fully opaque, while the rest of the tutorial is not back yet.
  player.Up(0);
  player.Frame();
  EXPECT_TRUE(player.RectOf(bot.Tile("Drums"))->Contains(player.CenterOf(player.Get("Hand"))));
  EXPECT_EQ(player.Get("Hand/hand").Get<Renderer>()->color.a, 1);
  EXPECT_FALSE(player.Find("Tutorial"));

  bot.Drop("Drums", 1);
  EXPECT_TRUE(SpotlightIsOn(bot.Tile("Bass")));
  player.Tap("Combo 1");  // ends nothing yet
  bot.Drop("Bass", 2);
  EXPECT_FALSE(player.Find("Hand"));
  EXPECT_TRUE(SpotlightIsOn(player.Get("Combo 1")));
  // Once the preview is asked for, a further drop is refused. The same drop succeeds at the end of
  // the test, so it is the tutorial that blocks it and not the tile.
  EXPECT_THROW(bot.Drop("Guitar", 3), std::runtime_error);
  EXPECT_FALSE(HLPlayerPrefsDefine::PLIsCompletedTut());

  player.Tap("Combo 3");  // any combo will do
  EXPECT_FALSE(player.Find("Tutorial"));
  EXPECT_TRUE(HLPlayerPrefsDefine::PLIsCompletedTut());
  bot.Drop("Guitar", 3);
}

TEST(Tutorial, WaitsForTwoCombosThatDifferAndStartsOverWhenLeft) {
  Player player;
  PurrloopBot bot(player);
  bot.Enter(1);
  bot.Drop("Keytar", 1);
  bot.Drop("Singer", 2);
  // Two drops are not always enough. Drums and Bass bring up the preview step in the test above,
  // but after Keytar and Singer it takes a third instrument.
  EXPECT_FALSE(player.Find("Tutorial"));
  bot.Drop("Trumpet", 3);
  EXPECT_TRUE(SpotlightIsOn(player.Get("Combo 2")));

  player.Tap("Home");
  bot.Enter(2);
  // Left before a combo was tapped, the tutorial is not completed and begins again with its first
  // drop, here on a tile of the phase that was entered.
  EXPECT_TRUE(SpotlightIsOn(bot.Tile("Cajon")));
  bot.FinishTutorial();
  EXPECT_TRUE(HLPlayerPrefsDefine::PLIsCompletedTut());
}

TEST(Combos, CongratulateAtTheSecondWrapOfEachUnbrokenRun) {
  OnStage player(1, {.fps = 30});
  const auto congratulatesAtTheNextWrap = [&] {
    player.WaitForWrap();
    return player.Find(kCongratulation) != nullptr;
  };
  player.PlayCombo(1);
  EXPECT_TRUE(IsLit("Combo 1"));
  EXPECT_FALSE(IsLit("Combo 2"));
  EXPECT_FALSE(congratulatesAtTheNextWrap());
  // Instruments count towards every combo they belong to, so playing the first combo alone partly
  // fills the rings of the other two.
  EXPECT_EQ(Progress("Combo 2"), 0.25f);
  EXPECT_EQ(Progress("Combo 3"), 0.4f);

  EXPECT_TRUE(congratulatesAtTheNextWrap());
  const double opened = Time::Now();
  player.StepUntil([&] { return !player.Find(kCongratulation); });
  EXPECT_NEAR(Time::Now() - opened, 5.15, 0.5);
  EXPECT_FALSE(player.Find("Next phase"));
  // This is the third wrap of the same run: a run that goes on is congratulated only once.
  EXPECT_FALSE(congratulatesAtTheNextWrap());

  // Taking one cat out breaks the run even though the same instrument returns to the same place.
  // The count starts over: nothing at the first wrap, the congratulation at the second.
  player.Press(3, "Remove");
  player.Drop("Guitar", 3);
  EXPECT_FALSE(congratulatesAtTheNextWrap());
  EXPECT_TRUE(congratulatesAtTheNextWrap());

  player.Tap("Reset");
  player.Step(0.4);
  EXPECT_EQ(Progress("Combo 1"), 0);
  // Reset empties the ring, but a combo that has been played stays lit.
  EXPECT_TRUE(IsLit("Combo 1"));
}

TEST(Combos, ACongratulationWaitsForTheSettingsToClose) {
  OnStage player(1, {.fps = 30});
  player.PlayCombo(1);
  player.Tap("Settings");
  player.WaitForWrap();
  // The second wrap is the one that congratulates, and it passes behind the settings. The popup
  // must be held back and not lost, as it appears within half a second of closing them.
  player.WaitForWrap();
  EXPECT_FALSE(player.Find(kCongratulation)) << "over the settings card";
  player.Tap("Close");
  player.Step(0.5);
  EXPECT_TRUE(player.Find(kCongratulation));
}

TEST(NextPhase, IsOfferedOnceInAVisitAndNothingLoadsOnTheWay) {
  OnStage player(2, {.fps = 30});
  player.Unlock("Harp");
  std::vector<std::string> loads;
  // Connected once the stage is entered and the unlock is done, so only what is loaded during play
  // is counted.
  Loader::Loaded().Connect(Scenes::Root(), [&](std::string_view what) { loads.emplace_back(what); });
  for (const char* button : {"Help", "Close", "Settings", "Close"}) {
    player.Tap(button);
    player.Step(0.5);
  }
  for (const int combo : {1, 2, 3}) player.PlayCombo(combo);
  player.WaitFor("Next phase");
  player.Step(0.5);
  player.Tap("Close");

  player.PlayCombo(1);
  player.WaitFor(kCongratulation);
  // Seven seconds outlast the congratulation, which closes after about five, so an offer that
  // followed it would have shown by now.
  player.Step(7);
  EXPECT_FALSE(player.Find(kCongratulation) || player.Find("Next phase"));
  EXPECT_THAT(loads, testing::IsEmpty());
}

// The next phase's data is read for its offer, and names its icons; that makes none of them, nor its stage's board.
TEST(NextPhase, ItsIconsAndBoardAreNotMadeForItsOffer) {
  OnStage player(1, {.draws = true});
  std::vector<std::string> made;
  for (const Purrloop::InstrumentData& instrument : GameManager::Instance().FindPhase(2)->instruments) {
    for (const SpriteRef& icon : {instrument.icon, instrument.iconInactive, instrument.iconLocked})
      if (icon->IsReady()) made.push_back(icon->name);
  }
  for (const char* board : {"board_1", "board_2"}) {
    if (Resources::FindSprite(std::string("Purrloop/Textures/Stage/") + board)->IsReady()) made.emplace_back(board);
  }
  // The board of the stage in play is expected in the list. It shows that IsReady does turn true
  // in this setup, so the absence of the others means something.
  EXPECT_THAT(made, testing::ElementsAre("board_1"));
}

// The offer shows the next stage and its cats, not its tiles; the help shows two of the first phase's icons.
TEST(NextPhase, ItsTilesIconsAreLetGoAndTheHelpsKept) {
  OnStage player(2, {.draws = true});
  for (int visit = 0; visit < 2; ++visit) {
    HLSceneManager::Instance().LoadScene(SceneID::MainGame);
    // The loading scene is awaited first; otherwise the wait for the main game could be met by the
    // stage that is being left.
    player.WaitForScene(SceneID::LoadingScene);
    player.WaitForScene(SceneID::MainGame);
  }
  std::vector<std::string> made;
  for (const Purrloop::InstrumentData& instrument : GameManager::Instance().FindPhase(1)->instruments) {
    for (const SpriteRef& icon : {instrument.icon, instrument.iconInactive, instrument.iconLocked})
      if (icon->IsReady()) made.push_back(icon->name);
  }
  EXPECT_THAT(made, testing::UnorderedElementsAre("Drums_active", "Megaphone_locked"));
  std::vector<std::string> loads;
  Loader::Loaded().Connect(Scenes::Root(), [&](std::string_view what) { loads.emplace_back(what); });
  player.Tap("Help");
  player.Step(0.5);
  // Painting makes the help draw its icons, so anything put off until it is drawn would be counted
  // as well.
  player.GetApp().Paint();
  EXPECT_THAT(loads, testing::IsEmpty());
}

TEST(Purrloop, IsPlayedThroughBothPhasesAndRemembersItsUnlocks) {
  // Both players use this folder, and the inner block ends the first one before the second begins.
  // What the second knows about unlocks has to come from the saved data.
  const TempFolder data;
  {
    Player player({.dataFolder = data.path, .fps = 30});
    PurrloopBot bot(player);
    bot.Enter(1);
    bot.FinishTutorial();
    EXPECT_TRUE(bot.IsLocked("Saxophone"));
    // The offer leads from phase 1 to phase 2 and from there back to phase 1, where the combo lit
    // on the first visit is dark again.
    for (const char* next : {"2", "1"}) {
      for (const int combo : {1, 2, 3}) bot.PlayCombo(combo);
      player.WaitFor(kCongratulation);
      player.WaitFor("Next phase");
      player.Step(0.5);
      player.Tap("Next phase");
      player.WaitForScene(SceneID::LoadingScene);
      bot.WaitForStage();
      EXPECT_EQ(GameManager::Instance().CurrentPhase()->id, next);
      EXPECT_FALSE(IsLit("Combo 1"));
    }
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
  }
  Player player({.dataFolder = data.path});
  PurrloopBot bot(player);
  bot.Enter(1);
  EXPECT_FALSE(player.Find("Tutorial"));
  // Only what was opened is remembered: Saxophone, locked at the start of the first session, can
  // now be dropped, while Bongos is still locked.
  EXPECT_TRUE(bot.IsLocked("Bongos"));
  bot.Drop("Saxophone", 1);
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace support
