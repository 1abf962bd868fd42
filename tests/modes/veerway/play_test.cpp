/*
 * Plays whole battles through a bot and checks what is on screen, what is loaded during play and
 * which pictures are ready at a given moment. Enter or Launch builds a new app and bot; the tests
 * then tap objects by name and read the scene. A load handler connected after Enter sees loads
 * during play, while one connected inside the launch action also sees those on the way in. The
 * live view is tested without the fixture, as a single component in a bare TestApp.
 */
#include <array>
#include <map>
#include <set>

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/util/main_game_utils.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "modes/purrloop/views/art.h"
#include "modes/veerway/popups/ui_pop_up_vey_end_game.h"
#include "modes/veerway/veerway_fixture.h"
#include "modes/veerway/vey_game_config.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/scene_id.h"
#include "support/videos.h"

namespace support {
namespace {

using MainGameUtils::FormatNumber;
using Play = VeerwayTest;

TEST_F(Play, FromHomeToAWinALossTheNextBattleAndHomeAgain) {
  Enter(2);
  std::vector<std::string> loads;
  const Owner listener;
  Loader::Loaded().Connect(listener, [&](std::string_view what) {
    // The video watched below may report kVideoFloor, so that name is left out. Anything else
    // loaded up to the win pop-up fails the IsEmpty check.
    if (what != kVideoFloor) loads.emplace_back(what);
  });
  app->Tap("New options");
  WatchVideo(*app);
  int locked = 0;
  while (!app->Find("Battle")) {
    bot->WaitForOptions();
    // Takes the locked side whenever there is one: Left if Left is locked, otherwise Right, which
    // is then either the locked side or a free one.
    locked += bot->IsLocked("Left") || bot->IsLocked("Right");
    bot->Choose(bot->IsLocked("Left") ? "Left" : "Right");
  }
  EXPECT_EQ(locked, 1);
  bot->StartBattle();
  // With phase 2 played, the rival is phase 1, so the two backgrounds carry different numbers.
  EXPECT_TRUE(app->Find("Opponents") && app->Get("My background").Get<Image>()->sprite->name.ends_with("Phase_2"));
  EXPECT_TRUE(app->Get("Opponent background").Get<Image>()->sprite->name.ends_with("Phase_1"));
  EXPECT_TRUE(bot->Fight({}).won);
  // Read as soon as the fight is won and compared with the pop-up later, so the count must not
  // move between the end of the fight and the result.
  const int viewers = FindFirst<UI_LiveView>()->CurrentViewers();
  bot->WaitForEnd();
  EXPECT_EQ(app->Get("UI_PopUp_VeyWin/Viewers/Label").Get<Text>()->text, FormatNumber(viewers));
  EXPECT_THAT(loads, testing::IsEmpty());

  app->Tap("Try again");
  bot->WaitForOptions();
  EXPECT_EQ(GameManager::Instance().CurrentPhase()->id, "2");
  // Nobody taps in this battle or the last one, so WaitForEnd runs into a loss.
  bot->StartBattle();
  bot->WaitForEnd();
  app->Tap("UI_PopUp_VeyLose/Next battle");
  bot->WaitForOptions();
  bot->StartBattle();
  bot->WaitForEnd();
  app->Tap("Home");
  app->WaitForScene(SceneID::MenuHome);
}

TEST_F(Play, LoadsThePlayedPhasesStemsAndOnlyTheRivalsDrawnOnes) {
  std::map<std::string, int> stems;  // by folder
  const Owner listener;
  // Connected while the app launches, so that the stems loaded on entering the phase are counted.
  Launch([&] {
    Loader::Loaded().Connect(listener, [&](std::string_view what) {
      // The folder is the text before the last slash: a stem in "Purrloop/Audios/Phase 1/" counts
      // under "Purrloop/Audios/Phase 1".
      if (what.starts_with(GameDataFilePath::PHASE_SOUND_PATH)) ++stems[std::string(what.substr(0, what.rfind('/')))];
    });
  });
  bot->Enter(1);
  // Ten stems of the played phase are loaded, as its instruments may still be offered, but for the
  // rival just one per turn.
  EXPECT_THAT(stems,
              testing::ElementsAre(testing::Pair("Purrloop/Audios/Phase 1", 10),
                                   testing::Pair("Purrloop/Audios/Phase 2", Vey_GameConfig::Instance()->turnAmount)));
}

// Each instrument has three icons of 0.4 MiB at 1080x1920, and an option shows one; the rival plays on a stage of
// its own.
TEST_F(Play, KeepsThePlayedPhasesOptionIconsAndLetsTheOthersGo) {
  Enter(1, "{}", {.draws = true});
  // Entering the scene twice more would let icons of earlier battles pile up, if they were kept,
  // before they are counted.
  for (int battle = 0; battle < 2; ++battle) {
    HLSceneManager::Instance().LoadScene(SceneID::VeerwayMainGame);
    // The scene being left has the same id as the one awaited, so the loading scene must be seen
    // first or the old scene would satisfy the wait.
    app->WaitForScene(SceneID::LoadingScene);
    app->WaitForScene(SceneID::VeerwayMainGame);
  }
  // Of each kind of icon: the options', those worn on a cat in the beat-box, the locked ones.
  const auto made = [](int phase) {
    std::array<int, 3> icons{};
    for (const Purrloop::InstrumentData& instrument : GameManager::Instance().FindPhase(phase)->instruments) {
      icons[0] += instrument.icon->IsReady();
      icons[1] += instrument.iconInactive->IsReady();
      icons[2] += instrument.iconLocked->IsReady();
    }
    return icons;
  };
  // The ten option icons are ready although just a few have been offered. No cat is on stage yet,
  // so no worn icon is.
  EXPECT_THAT(made(1), testing::ElementsAre(10, 0, 0));
  EXPECT_THAT(made(2), testing::ElementsAre(0, 0, 0));
}

// The battle's backdrops cover the stage: the scene holds the one or the other, and neither is a load in play.
TEST_F(Play, TheBattlesBackdropsAreMadeInPlaceOfTheStage) {
  Enter(1, "{}", {.draws = true});
  std::vector<std::string> loads;
  const Owner listener;
  Loader::Loaded().Connect(listener, [&](std::string_view what) { loads.emplace_back(what); });
  const auto isMade = [](const std::string& path) { return Resources::FindSprite(path)->IsReady(); };
  const std::string stage = GameDataFilePath::BG_PURRLOOP_PATH + std::string("1");
  const std::string mine = GameDataFilePath::VEY_BATTLE_BG + std::string("1");
  // The rival of phase 1 is phase 2, hence the different number.
  const std::string theirs = GameDataFilePath::VEY_BATTLE_BG + std::string("2");
  bot->ChooseBand();
  EXPECT_TRUE(isMade(stage));
  EXPECT_FALSE(isMade(mine) || isMade(theirs));

  app->Tap("Battle");
  const Image& backdrop = *app->Get("My background").Get<Image>();
  // The backdrop object exists before its sprite does. The reference stays in use below, where the
  // same object must have received its picture.
  EXPECT_FALSE(backdrop.sprite) << "its colour shows until its picture is made";
  // Waits for the rival's picture alone; the player's own must be there by then too, and the stage
  // must be gone.
  ASSERT_TRUE(app->StepUntil([&] { return app->Get("Opponent background").Get<Image>()->sprite != nullptr; }, 1));
  EXPECT_EQ(backdrop.sprite->name, "BattleBG_Phase_1");
  EXPECT_TRUE(isMade(mine) && isMade(theirs));
  EXPECT_FALSE(isMade(stage));
  EXPECT_FALSE(isMade(Purrloop::HudArt("lock_badge")));
  bot->Fight({});
  bot->WaitForEnd();
  EXPECT_THAT(loads, testing::IsEmpty());
}

TEST_F(Play, ThePhaseListOpensTheSettingsAndCloses) {
  Launch(nullptr);
  bot->OpenPhaseList();
  app->Tap("UI_PopUp_VeyListPhase/Settings");
  app->Step(0.5);
  // The settings lie over the phase list, so they are closed first. The half-second steps give
  // each pop-up time to open or close.
  app->Tap("UI_PopUp_Setting/Close");
  app->Step(0.5);
  app->Tap("UI_PopUp_VeyListPhase/Close");
  EXPECT_FALSE(UIPopUpManager::Instance().IsAnyPopupActive());
}

TEST_F(Play, ReactionsCountUpInWholeStepsToTheirExactValueBeforeTheNextBattleIsOffered) {
  Enter(1);
  // The pop-up is made directly, without a battle, so that the numbers it counts up to can be
  // chosen.
  UIPopUpManager::Instance()
      .CreatePopUp<UI_PopUp_VeyEndGame>(GameDataFilePath::VEY_POPUP_VEYWIN)
      .SetUp(900, {7, 1500, 40});
  const Text& counter = *app->Get("Reaction/Label").Get<Text>();
  std::vector<std::string> shown;
  ASSERT_TRUE(app->StepUntil([&] {
    // Notes a text just when it differs from the last one, so frames without a change leave no
    // duplicates. It is noted before the button is looked for, so the final value is in the list
    // even if both come in the same frame.
    if (shown.empty() || shown.back() != counter.text) shown.push_back(counter.text);
    return app->Find("Next battle") != nullptr;
  }));
  // From 0 the counter takes twelve steps of 3 up to 36, and the thirteenth goes straight to 40
  // instead of 39.
  EXPECT_THAT(shown,
              testing::ElementsAre("0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33", "36", "40"));
  EXPECT_TRUE(app->ShowsText("7") && app->ShowsText("1.5K"));
}

TEST(LiveView, WandersWithinItsRangeUntilStopped) {
  TestApp app;
  Object& object = Scenes::Root().AddChild("Live");
  auto& live = object.Add<UI_LiveView>(object.Add<Text>());
  live.isAutoLive = true;
  // The start lies far above the range and each change is 400, which tests the limits hard: from
  // 700, a rise of 400 would give 1100 and must not be seen.
  live.startView = {5000, 5001};
  live.rangeView = {100, 900};
  live.amountChanged = {400, 400};
  app.Frame();
  EXPECT_EQ(live.viewerText.text, "5K");
  // Gives the count time to come down from 5000 into its range before it is sampled.
  app.Step(2);
  std::set<int> counts;
  for (int second = 0; second < 30; ++second, app.Step(1)) counts.insert(live.CurrentViewers());
  EXPECT_GT(counts.size(), 5u);
  // The set is sorted, so its first element is the lowest count seen and its last the highest.
  EXPECT_GE(*counts.begin(), 100);
  EXPECT_LE(*counts.rbegin(), 900);

  live.StopLive();
  const int last = live.CurrentViewers();
  app.Step(3);
  EXPECT_EQ(live.CurrentViewers(), last);
  // Each reaction lies between a tenth and half of the viewers, with 0.5 for rounding. For 500
  // viewers that is 150 give or take 100.5.
  for (const int count : live.RandomReaction(50)) EXPECT_NEAR(count, 0.3 * last, 0.2 * last + 0.5);
}

}  // namespace
}  // namespace support
