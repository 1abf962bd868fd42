/*
 * Checks the turns before a battle, in which the player picks one of two sides, may ask for new
 * options and may have to watch a video for a locked side. The helpers read the offered names and
 * the lock, so a test can compare them before and after an action. Other tests cover reset, the
 * battle slots and broken content, which is put in place through the launch action before a phase
 * is picked.
 */
#include <set>

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/resources.h"
#include "modes/veerway/veerway_fixture.h"
#include "modes/veerway/vey_main_game_controller.h"
#include "services/ads/local_mediation.h"
#include "shell/scene_id.h"
#include "support/videos.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Turns : public VeerwayTest {
 protected:
  static std::vector<std::string> Options() { return {VeerwayBot::Offered("Left"), VeerwayBot::Offered("Right")}; }
  // Answers "Right" also when neither side is locked, so it tells the locked side just when
  // Locks() is 1.
  static std::string LockedSide() { return VeerwayBot::IsLocked("Left") ? "Left" : "Right"; }
  static int Locks() { return VeerwayBot::IsLocked("Left") + VeerwayBot::IsLocked("Right"); }

  void AskForNewOptions() {
    app->Tap("New options");
    WatchVideo(*app);
    bot->WaitForOptions();
  }
};

TEST_F(Turns, AsManyHaveALockedSideAsTheConfigurationSays) {
  // Pairs of the configured amount and the locks expected in four turns: a negative amount gives
  // none, and 9 is cut to 4, one per turn.
  for (const auto& [ads, locks] : {std::pair(-1, 0), std::pair(2, 2), std::pair(9, 4)}) {
    Enter(1, "{\"adsAmount\": " + std::to_string(ads) + "}");
    int seen = 0;
    for (int turn = 0; turn < 4; ++turn) {
      bot->WaitForOptions();
      EXPECT_TRUE(app->ShowsText("Left or right?"));
      EXPECT_LE(Locks(), 1);
      seen += Locks();
      // Takes the free side, so no video is needed. Without a lock this is Left.
      bot->Choose(LockedSide() == "Left" ? "Right" : "Left");
    }
    EXPECT_EQ(seen, locks) << ads;
    EXPECT_TRUE(app->ShowsText("Ready to battle!"));
    EXPECT_FALSE(app->Find("New options"));
  }
}

TEST_F(Turns, OptionsGivenBackReturnAfterAllOthersAndTheLockStays) {
  Enter(2, R"({"adsAmount": 4})");
  const std::vector<std::string> first = Options();
  std::set<std::string> seen;
  // Five rounds of two options go through the phase's ten instruments without a repeat, so the
  // sixth pair is the first one again, on the same sides.
  for (int round = 0; round < 5; ++round) {
    for (const std::string& name : Options()) seen.insert(name);
    AskForNewOptions();
    EXPECT_EQ(Locks(), 1);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(Options(), first);
}

TEST_F(Turns, ARefusedVideoLeavesTheTurnAsItWas) {
  Enter(1, R"({"adsAmount": 4})");
  const std::vector<std::string> options = Options();
  const std::string locked = LockedSide();
  // Refuses both kinds of video in turn; neither may change the options or open the lock.
  for (const std::string& button : {locked, std::string("New options")}) {
    app->Tap(button);
    RefuseVideo(*app);
    app->Step(1);
    EXPECT_EQ(Options(), options);
    EXPECT_TRUE(bot->IsLocked(locked));
  }
  // The side that was refused can still be taken afterwards.
  bot->Choose(locked);
  // The comparison serves as an index: 0 for Left and 1 for Right, in the order Options() returns
  // them.
  EXPECT_TRUE(app->Find("Cats/" + options[locked == "Right"]));
}

TEST_F(Turns, ALockedSideAsksForNoSecondVideoWhileALateRewardIsOnItsWay) {
  Enter(1, R"({"adsAmount": 4})");
  // The reward arrives 0.05 s after the video has closed, which leaves a gap for a second tap.
  services::LocalMediation::Get().script.rewardAfterClose = 0.05f;
  const std::string locked = LockedSide();
  app->Tap(locked);
  app->WaitFor(kVideo, 6);
  ASSERT_TRUE(app->StepUntil([] { return !TestApp::Find(kVideo); }, 6));
  // Tapped on the frame in which the video is found gone, so the reward is still due. One cat at
  // the end shows that it was given once.
  app->Tap(locked);
  app->Step(2);
  EXPECT_FALSE(app->Find(kVideo));
  EXPECT_EQ(app->Get("Cats").GetAll<Purrloop::CatMusicAnimation>().size(), 1u);
}

TEST_F(Turns, NothingElseCanBeTakenWhileAnInstrumentJumpsOrATileGrows) {
  Enter(1, R"({"adsAmount": 0})");
  // The centres are taken while both tiles stand at full size, since the touches below go to
  // positions and not to objects.
  const Vec2 left = app->CenterOf(app->Get("Left")), right = app->CenterOf(app->Get("Right"));
  // Two fingers press both sides within one frame, and just one of them may bring a cat.
  app->Down(0, left);
  app->Down(1, right);
  app->Frame();
  app->Up(0);
  app->Up(1);
  app->Tap("New options");
  app->WaitFor("Left");
  // The next turn's tile is there but still growing, so the tap on its place must be ignored.
  app->Step(0.2);
  app->TapAt(left);
  app->Step(1.5);
  EXPECT_FALSE(app->Find(kVideo));
  EXPECT_EQ(app->Get("Cats").GetAll<Purrloop::CatMusicAnimation>().size(), 1u);
}

TEST_F(Turns, ResetStartsThePhaseOverAndHomeLeaves) {
  Enter(2, R"({"adsAmount": 0})");
  bot->Choose("Left");
  app->Tap("Reset");
  // Waiting for the loading scene keeps WaitForOptions from being satisfied by the turn that was
  // just reset.
  app->WaitForScene(SceneID::LoadingScene);
  bot->WaitForOptions();
  EXPECT_EQ(GameManager::Instance().CurrentPhase()->id, "2");
  EXPECT_TRUE(FindAll<Purrloop::CatMusicAnimation>().empty());
  app->Tap("Home");
  app->WaitForScene(SceneID::MenuHome);
}

TEST_F(Turns, BattleSlotsStandInTwoStaggeredRows) {
  Launch([] {
    // Without the random range the positions are exact and can be compared.
    ChangeAsset(GameDataFilePath::VEY_GAME_CONFIG, R"({"battleSlotRandomRange": 0, "battleSlotSizeY": 2,
        "ratioStartBattleSlotPosX": 0.75, "deltaRatioSlotPosX": 0.5})");
  });
  const auto slots = [](int count, float direction) {
    std::vector<Int2> hundredths;
    for (const Vec3 slot : Vey_PhaseController::GenerateBattleSlotPos(count, direction, Camera::Main())) {
      // Whole hundredths are compared instead of floats.
      hundredths.emplace_back(std::lround(slot.x * 100), std::lround(slot.y * 100));
    }
    return hundredths;
  };
  EXPECT_THAT(slots(1, 1), ElementsAre(Int2(405, 0)));
  // The outer row takes the odd slot. Its x is 0.75 of 540 and that of the inner row 0.75 - 0.5 =
  // 0.25 of it, giving 405 and 135. Slots of a row are 200 apart around zero, so rows of two and
  // one interlock. A direction of -1 mirrors x.
  EXPECT_THAT(slots(3, 1), ElementsAre(Int2(405, 100), Int2(405, -100), Int2(135, 0)));
  EXPECT_THAT(slots(5, -1),
              ElementsAre(Int2(-405, 200), Int2(-405, 0), Int2(-405, -200), Int2(-135, 100), Int2(-135, -100)));
}

TEST_F(Turns, BrokenContentGivesAnErrorAndAWayHome) {
  using namespace GameDataFilePath;
  expectsErrors = true;
  // Both helpers return an action that runs later, during the launch, so the text is copied into
  // it.
  const auto remove = [](const std::string& file) { return [=] { Resources::Override(file, std::nullopt); }; };
  const auto tune = [](const std::string& json) { return [=] { ChangeAsset(VEY_GAME_CONFIG, json); }; };
  // Each fault is paired with a part of the error it must log. Five turns need ten options, which
  // the ten instruments can fill, so the cats run short first; six turns would need twelve.
  const std::pair<const char*, Action> cases[] = {
      {"configuration is missing", remove("Veerway/VeerwayConfig.json")},
      {"no turns", tune(R"({"turnAmount": 0})")},
      {"too few cats", tune(R"({"turnAmount": 5})")},
      {"too few instruments for the turns", tune(R"({"turnAmount": 6})")},
      {"for the opponents",
       [] { ChangeAsset("Purrloop/PhaseData/Phase 2", R"({"instruments": [{"name": "Drums"}]})"); }},
      {"has no stage", [] { Templates::Remove("Veerway/Prefabs/MainGame/Phase 1"); }},
      {"Bass has no dance", [] { Templates::Remove("Purrloop/Anims/Phase 1/Bass"); }},
      {"phase 1 has too few stems", remove("Purrloop/Audios/Phase 1/02 Bass.ogg")},
      {"phase 2 has too few stems", remove("Purrloop/Audios/Phase 2/03 Piano.ogg")},
      {"too few battle slots",
       [] {
         // The present stage is captured before its name is registered again. Looking it up inside
         // the new builder would find that builder itself.
         Templates::Register("Veerway/Prefabs/MainGame/Phase 1",
                             [stage = Templates::Find("Veerway/Prefabs/MainGame/Phase 1")](Object& root) {
                               stage.build(root);
                               // Moves one slot out of the player's group, which leaves it one
                               // short.
                               root.Find("Mine")->Child(0).Child(0).SetParent(root);
                             });
       }},
  };
  for (const auto& [problem, breakContent] : cases) {
    SCOPED_TRACE(problem);
    Launch(breakContent);
    // The phase is tapped by hand, because bot->Enter would go on to a first turn that does not
    // come here.
    bot->OpenPhaseList();
    app->Tap("UI_PopUp_VeyListPhase/Phase 1");
    app->WaitFor("OK");
    EXPECT_THAT(Log::Errors(), testing::Contains(HasSubstr(problem)));
    EXPECT_FALSE(app->Find("Arena"));
    app->FollowBrokenContentNotice("battle");
  }
}

TEST_F(Turns, AMissingOpponentPhaseIsNamedAndTheLevelStays) {
  expectsErrors = true;
  Launch([] { Resources::Override("Purrloop/PhaseData/Phase 2.json", std::nullopt); });
  app->ReachHome();
  // The level is set to the missing phase and checked at the end, to show that the failed lookup
  // does not change it.
  ProfileManager::Instance().SetLevel(2);
  bot->OpenPhaseList();
  app->Tap("UI_PopUp_VeyListPhase/Phase 1");
  app->WaitFor("OK");
  // Phase 1 was picked, but the error must name phase 2, its rival.
  EXPECT_THAT(Log::Errors(), testing::Contains(HasSubstr("phase 2 is missing")));
  EXPECT_EQ(ProfileManager::Instance().Level(), 2);
}

}  // namespace
}  // namespace support
