/*
 * Plays the stage with taps and drags and checks what the player then sees: layout, broken
 * content, tiles, control bars and the combo preview. Apart from the grid arithmetic, the tests
 * work through OnStage, which enters a phase with the tutorial marked as done, and read the result
 * from animations, sprites, colours and named objects. When an OnStage is destroyed it compares
 * the error log with expectedErrors, so a test that provokes errors has to copy them there before
 * it ends.
 */
#include "core/profile/profile_manager.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "kit/style.h"
#include "modes/purrloop/instrument_controller.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "on_stage.h"
#include "services/ads/local_mediation.h"
#include "support/assets.h"
#include "support/logged_events.h"
#include "support/videos.h"

namespace support {
namespace {

using namespace Harlune::Purrloop;

TEST(TileGrid, IsCentredAndKeepsAShortLastRowOnTheLeft) {
  struct Case {
    int index, count, columns;
    Vec2 cells;
  };
  // Positions are in cells from the centre of the grid. Five tiles in four columns make two rows:
  // index 4 is column 0 of row 1, so x = 0 - 1.5 = -1.5 and y = 0.5 - 1 = -0.5.
  for (const Case& c : std::vector<Case>{{0, 5, 4, {-1.5, 0.5}},
                                         {3, 5, 4, {1.5, 0.5}},
                                         {4, 5, 4, {-1.5, -0.5}},
                                         {0, 3, 3, {-1, 0}},
                                         {1, 3, 3, {0, 0}},
                                         {6, 7, 3, {-1, -1}}}) {
    // A cell is 2 wide and 3 high, unequal so that swapped axes are noticed: the cells (-1.5,
    // -0.5) become (-3, -1.5).
    EXPECT_EQ(GridPosition(c.index, c.count, c.columns, {2, 3}), Vec3(c.cells * Vec2(2, 3), 0))
        << c.index << " of " << c.count;
  }
}

TEST(Stage, CoversEveryScreenAndHasAllCatsAndTilesWithinReach) {
  for (const Int2 size : {Int2(540, 960), Int2(540, 1200), Int2(720, 960), Int2(600, 960), Int2(540, 1260)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    OnStage player(1, {.size = size});
    // Half a pixel wider on each side, so that rounding does not fail a collider that touches the
    // edge.
    const Rect screen{Vec2(-0.5f), Vec2(size) + 0.5f};
    const Rect stage = *player.RectOf(player.Get("Stage")), board = *player.RectOf(player.Get("Game content/Board"));
    EXPECT_NEAR(stage.min.y, 0, 0.5);
    EXPECT_NEAR(board.max.y, size.y, 0.5);
    // The stage starts at 0, the board ends at the full height, and the two overlap in between, so
    // no strip is left bare.
    EXPECT_GT(stage.max.y, board.min.y);
    // The larger of the two left edges has to be off the screen, which means both are; the next
    // line does the same on the right.
    EXPECT_LT(std::max(stage.min.x, board.min.x), 0);
    EXPECT_GT(std::min(stage.max.x, board.max.x), size.x);
    for (const Collider* collider : FindAll<Collider>()) {
      const Rect rect = *player.RectOf(collider->GetObject());
      const bool isTile = collider->GetObject().Get<InstrumentController>();
      // The intersection equals the rectangle only if the whole of it lies on the screen and also
      // within the board, for a tile, or the stage, for a cat.
      EXPECT_EQ(rect.Intersection(screen).Intersection(isTile ? board : stage), rect) << collider->GetObject().name;
    }
    for (int cat = 1; const char* name : {"Drums", "Bass", "Guitar", "Keytar", "Singer", "Maracas", "Trumpet"}) {
      player.Drop(name, cat);
      // Each cat in turn gets an instrument and has a button of its bar pressed, so the bars must
      // be within reach too. The increment comes last because Drop and Press need the same cat.
      player.Press(cat++, "Mute");
    }
  }
}

TEST(Stage, NeighboursWearConsecutiveSkinsAndLowerCatsAreInFront) {
  OnStage player;
  const auto skin = [&](int cat) { return player.Figure(cat).Skin().back() - '0'; };
  // Skins run from 1 to 5 and then start again: 3 % 5 + 1 = 4, but 5 % 5 + 1 = 1.
  for (int cat = 1; cat < 7; ++cat) EXPECT_EQ(skin(cat + 1), skin(cat) % 5 + 1);
  EXPECT_LT(player.Cat(4).position.z, player.Cat(5).position.z);
}

TEST(Stage, OfAPhaseWithoutInstrumentsAndCombosIsBareButWorks) {
  OnStage player(
      1, {}, [] { ChangeAsset("Purrloop/PhaseData/Phase 1", R"({"instruments": [], "allCombo": {"values": []}})"); });
  EXPECT_EQ(player.Get("Tiles").ChildCount() + player.Get("Combos").ChildCount(), 0);
  // The cats do not depend on the instruments: the seventh is there and rests even when the phase
  // has none.
  EXPECT_EQ(player.Figure(7).Animation(), "2_idle");
  player.Tap("Help");
  EXPECT_TRUE(player.ShowsText("How to play"));
}

TEST(Stage, WhoseContentIsBrokenSaysSoAndLeadsHome) {
  // The returned action runs after this call has ended, so it holds its own copy of the file name.
  const auto remove = [](const std::string& file) { return [=] { Resources::Override(file, std::nullopt); }; };
  // Each case pairs a piece of the message that has to be logged with the change that provokes it.
  // The change is handed to Player as its preparation, ahead of entering the phase.
  const std::pair<const char*, Action> cases[] = {
      {"phase 1 is missing", remove("Purrloop/PhaseData/Phase 1.json")},
      {"configuration is missing", remove("Purrloop/PurrloopConfig.json")},
      {"no columns", [] { ChangeAsset("Purrloop/PurrloopConfig", R"({"numOfColumn": 0})"); }},
      {"phase 1 has too few stems", remove("Purrloop/Audios/Phase 1/05 Singer.ogg")},
      {"Trumpet has no dance", [] { Templates::Remove("Purrloop/Anims/Phase 1/Trumpet"); }},
      {"phase 1 has no stage", [] { Templates::Remove("Purrloop/Prefabs/MainGame/Phase 1"); }},
  };
  for (const auto& [problem, breakContent] : cases) {
    SCOPED_TRACE(problem);
    OnStage player(1, {}, breakContent);
    EXPECT_FALSE(player.Find("Cats"));
    // One fault is reported once. The assertion also stops the test here if the log is empty,
    // since the next line reads its first entry.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_THAT(Log::Errors()[0], testing::HasSubstr(problem));
    player.expectedErrors = Log::Errors();
    player.FollowBrokenContentNotice("phase");
  }
}

TEST(Stage, AMissingPhaseIsNamedAndTheLevelStays) {
  OnStage player(2, {}, [] { Resources::Override("Purrloop/PhaseData/Phase 2.json", std::nullopt); });
  EXPECT_FALSE(player.Find("Cats"));
  EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("phase 2 is missing")));
  // The level is checked before and after the notice: a phase that cannot be shown must not cost
  // the player the progress made.
  EXPECT_EQ(Harlune::ProfileManager::Instance().Level(), 2);
  player.expectedErrors = Log::Errors();
  player.FollowBrokenContentNotice("phase");
  EXPECT_EQ(Harlune::ProfileManager::Instance().Level(), 2);
}

TEST(Tiles, HighlightTheCatBelowThemAndFlyHomeFromAnywhereElse) {
  OnStage player;
  const Object& plate = player.Get("Drums tile/tile");
  player.Down(0, player.CenterOf(player.Tile("Drums")));
  player.Frame();
  // The finger goes from one cat to the next without lifting, so the single highlight has to
  // change its parent and the first cat has to go back to idling.
  for (const int cat : {1, 2}) {
    player.Move(0, player.CenterOf(player.Cat(cat)));
    player.Frame();
    EXPECT_EQ(player.Figure(cat).Animation(), "1_chose");
    EXPECT_EQ(player.Get("highlight").Parent(), &player.Cat(cat));
  }
  EXPECT_EQ(player.Figure(1).Animation(), "2_idle");
  player.Move(0, {270, 250});
  player.Up(0);
  player.Step(0.5);
  EXPECT_FALSE(player.Find("highlight"));
  EXPECT_EQ(player.InstrumentOf(2), "");
  // Compared exactly: the flight home must end on the resting values and not merely close to them,
  // or small errors would stay with the tile.
  EXPECT_EQ(plate.position, Vec3(0));
  EXPECT_EQ(plate.scale, Vec2(1));
  EXPECT_EQ(plate.Get<SpriteRenderer>()->sortingOrder, 0);
}

TEST(Tiles, AreSpentWhileOnACatAndComeBackWhenReplaced) {
  OnStage player;
  player.Drop("Drums", 1);
  EXPECT_TRUE(player.Find("Drums tile/In use"));
  EXPECT_THROW(player.Drop("Drums", 2), std::runtime_error);
  // Dropping on an occupied cat replaces its instrument and frees the tile of the old one, which
  // can then go to another cat.
  player.Drop("Bass", 1);
  EXPECT_FALSE(player.Find("Drums tile/In use"));
  player.Drop("Drums", 2);
  EXPECT_EQ(player.Figure(1).Animation(), "dance");
  // Three drops succeeded, yet the start of the level is logged once.
  EXPECT_THAT(LoggedLines("beatbox_level_start"), testing::ElementsAre(R"(beatbox_level_start {"id":"phase_1"})"));
}

TEST(Tiles, OpenAtTheVideosCloseAndAskForNoSecondVideoWhileALateRewardIsOnItsWay) {
  OnStage player;
  // ASSERT_TRUE returns without a value, so this lambda has to return void; a failure leaves the
  // lambda and not the whole test.
  const auto watchUntilTheClose = [&](const std::string& tile) {
    player.Tap(player.Tile(tile));
    player.WaitFor(kVideo, 6);
    ASSERT_TRUE(player.StepUntil([] { return !TestApp::Find(kVideo); }, 6));
  };
  watchUntilTheClose("Bongos");
  player.Frame();
  EXPECT_FALSE(player.IsLocked("Bongos"));

  services::LocalMediation::Get().script.rewardAfterClose = 0.05f;
  watchUntilTheClose("Saxophone");
  // This tap comes after the video has closed but with its reward delayed. It must not start
  // another video, and the tile still opens when the reward arrives.
  player.Tap(player.Tile("Saxophone"));
  player.Step(2);
  EXPECT_FALSE(player.Find(kVideo));
  EXPECT_FALSE(player.IsLocked("Saxophone"));
}

TEST(Tiles, StayLockedWhenTheVideoIsRefused) {
  OnStage player;
  player.Tap(player.Tile("Bongos"));
  RefuseVideo(player);
  EXPECT_TRUE(player.IsLocked("Bongos"));
}

TEST(Cats, ShowOneControlBarAtATimeAndGiveTheirInstrumentBackAtTheSecondTap) {
  OnStage player;
  player.Tap(player.Cat(1));
  // Neither a tap on an empty cat nor taking away an instrument it does not have may bring up a
  // bar.
  player.Cat(1).Get<CatController>()->RemoveInstrument();
  EXPECT_FALSE(player.Find("Control bar"));

  player.Drop("Drums", 1);
  player.Drop("Bass", 4);
  player.Tap(player.Cat(1));
  player.Tap(player.Cat(4));
  EXPECT_FALSE(player.Find("Cat 1/Control bar"));
  player.Step(2.5);
  player.Tap("Cat 4/Mute");  // which keeps the bar up
  player.Step(2.5);
  EXPECT_TRUE(player.Find("Cat 4/Control bar"));
  // The bar goes about three seconds after the last touch: it is still up 2.5 seconds after Mute
  // and gone at 3.1.
  player.Step(0.6);
  EXPECT_FALSE(player.Find("Control bar"));

  player.Tap(player.Cat(4));
  player.TapAt({270, 250});
  EXPECT_FALSE(player.Find("Control bar"));
  player.Tap(player.Cat(4));
  player.Tap(player.Cat(4));
  EXPECT_EQ(player.InstrumentOf(4), "");
  // Cat 4 was muted from its bar above. Giving the instrument back clears that, so the next one
  // does not start out muted.
  EXPECT_FALSE(player.Cat(4).Get<CatController>()->IsMuted());
  EXPECT_EQ(player.Figure(4).Animation(), "2_idle");
}

TEST(Cats, MuteButtonsShowWhetherTheCatIsToBeHeardAndSoloLightsWhileItPlaysAlone) {
  OnStage player;
  const auto muteIcon = [](int cat) {
    return TestApp::Get("Cat " + std::to_string(cat) + "/Mute/Icon").Get<Image>()->sprite->name;
  };
  const auto isSoloLit = [](int cat) {
    return TestApp::Get("Cat " + std::to_string(cat) + "/Solo/Face/Fill").Get<Image>()->color == Harlune::kit::kSun;
  };
  player.Drop("Drums", 1);
  player.Drop("Bass", 2);
  player.Tap(player.Cat(2));
  // Grey while waiting for the wrap, and yet to be heard.
  EXPECT_TRUE(player.IsGrey(2));
  EXPECT_THAT(muteIcon(2), testing::EndsWith("audible"));
  player.Press(2, "Mute");
  EXPECT_TRUE(player.IsGrey(2));
  EXPECT_THAT(muteIcon(2), testing::EndsWith("mute"));
  player.Press(2, "Mute");
  EXPECT_THAT(muteIcon(2), testing::EndsWith("audible"));
  EXPECT_FALSE(isSoloLit(2));

  player.WaitForWrap();
  player.Press(1, "Solo");
  EXPECT_TRUE(isSoloLit(1));
  player.Tap(player.Cat(2));
  EXPECT_THAT(muteIcon(2), testing::EndsWith("mute"));
  player.Press(1, "Solo");  // every other cat is muted, so all are unmuted
  EXPECT_FALSE(isSoloLit(1));
  player.Press(1, "Mute");
  EXPECT_THAT(muteIcon(1), testing::EndsWith("mute"));
  player.Tap(player.Cat(2));
  EXPECT_THAT(muteIcon(2), testing::EndsWith("audible"));
  EXPECT_TRUE(isSoloLit(2));  // heard alone, though not by its own solo
}

TEST(ComboPreview, FadesAllButTheCombosCatsAndTilesAndLeavesNothingFaded) {
  OnStage player;
  const auto alphaOf = [&](const std::string& name) { return player.Get(name).Get<Renderer>()->color.a; };
  player.Drop("Drums", 1);
  player.Drop("Singer", 2);
  player.Tap("Combo 1");
  player.Step(0.4);
  EXPECT_EQ(player.Figure(1).color.a, 1);
  EXPECT_EQ(alphaOf("Drums tile/In use"), 1);
  // One of each kind: a playing cat, a resting cat, and the tiles of an instrument in use, a free
  // one and a locked one, none of them part of the combo.
  for (const char* name :
       {"Cat 2/Singer", "Cat 3/Resting", "Singer tile/In use", "Bass tile/Icon", "Bongos tile/Locked"}) {
    EXPECT_EQ(alphaOf(name), 0) << name;
  }

  // A faded cat gets an instrument, and another preview cuts its fade short.
  player.Drop("Bass", 3);
  player.Tap("Combo 3");
  player.Step(2);
  player.Tap("Reset");
  // A fade that was cut short must not leave a cat or a tile sprite half transparent, so full
  // opacity is compared exactly.
  for (int cat = 1; cat <= 7; ++cat) EXPECT_EQ(player.Figure(cat).color.a, 1) << cat;
  for (const SpriteRenderer* sprite : player.Get("Tiles").GetAll<SpriteRenderer>()) EXPECT_EQ(sprite->color.a, 1);
}

}  // namespace
}  // namespace support
