/*
 * Tests the choice of lanes and the bookkeeping of tiles, without a song or a player. LanePicker
 * is run over many seeds, and the moves it makes are collected and compared with the permitted
 * ones. The Notes fixture builds a board and a NoteManager from two bare templates, and its Add
 * puts a group on the board the way the tests need it. The order of Add calls matters, because
 * FirstTile follows it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/object_pool.h"
#include "engine/storage/resources.h"
#include "modes/yumble/board/lane_picker.h"
#include "modes/yumble/board/note_manager.h"
#include "support/player.h"

namespace Harlune::Yumble {
namespace {

TEST(Lanes, KeepEveryGroupWithinReachWhateverTheSeed) {
  std::set<std::pair<int, int>> nearMoves, farMoves;
  std::set<int> runLengths;
  for (std::uint32_t seed = 0; seed < 500; ++seed) {
    Random::Seed(seed);
    LanePicker lanes;
    int last = lanes.Next(3.5f);
    ASSERT_EQ(last, 0);
    for (int i = 0, run = 1; i < 200; ++i) {
      // Close groups alone at first, then gaps on both sides of each limit.
      const float gap = i < 30 ? 1.55f : std::array{-0.5f, 1.99f, 2.0f, 5.49f, 5.5f, 20.0f}.at(Random::Int(0, 6));
      const int lane = lanes.Next(gap);
      if (lane == last) {
        ASSERT_LT(gap, 2);
        // Staying in a lane takes a gap below 2, and no more than three groups in a row may share
        // one.
        ASSERT_LE(++run, 3);
        continue;
      }
      (gap < 5.5f ? nearMoves : farMoves).emplace(last, lane);
      // Recorded when a run ends, among the close groups alone: lanes 0, 0, 1 record a 2. The set
      // expected below has no 1, so with gaps of 1.55 a lane is held for at least two groups.
      if (i < 30) runLengths.insert(run);
      last = lane;
      run = 1;
    }
  }
  // With a gap below 5.5 the lane may change to a neighbour only, so 0 to 2 and 2 to 0 are missing
  // here. From 5.5 on they turn up as well.
  EXPECT_EQ(nearMoves, (std::set<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 2}, {2, 1}}));
  EXPECT_EQ(farMoves, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
  EXPECT_EQ(runLengths, (std::set{2, 3}));
}

class Notes : public testing::Test {
 protected:
  Notes() {
    ObjectPool::Register(tile);
    ObjectPool::Register(group);
  }

  TileGroup& Add(float height, int tiles, int score = 1) {
    TileGroup& added = notes.NewGroup(board, {0, height, 0});
    for (int i = 0; i < tiles; ++i) notes.NewTile(added.GetObject(), {0, i, 0});
    // Setup gets the group's total, so Add(5, 1, 2) makes one tile worth two, which the theme test
    // expects to see with the big sprite.
    added.Setup(tiles * score);
    return added;
  }

  support::TestApp app;
  const Template tile{"Tile", [](Object& o) { o.Add<TileController>(o.Add<SpriteRenderer>()); }};
  const Template group{"Group", [](Object& o) { o.Add<TileGroup>(); }};
  Object& board = Scenes::Root().AddChild("Board");
  NoteManager& notes = Scenes::Root().AddChild("Notes").Add<NoteManager>(tile, group);
};

TEST_F(Notes, AGroupTakesItsTilesBackToThePool) {
  TileGroup& chain = Add(0, 3);
  Object& single = Add(5, 1).GetObject().Child(0);
  Object& eaten = *notes.FirstTile();
  // Still under way when the tile is destroyed. If it lived on, the reused tile would have left x
  // = 0 after the half second below.
  tween::MoveX(eaten, 2, 1);
  notes.DestroyTile(eaten);
  // Neither a tile that is already destroyed nor an object that is no tile may change the count: 4
  // - 1 = 3.
  notes.DestroyTile(eaten);
  notes.DestroyTile(board);
  EXPECT_EQ(notes.CountTileActive(), 3);

  notes.DestroyGroup(chain);
  EXPECT_EQ(notes.FindGroup(chain.GetObject().name), nullptr);
  EXPECT_EQ(notes.FirstTile(), &single);
  EXPECT_EQ(board.ChildCount(), 1);

  EXPECT_EQ(&Add(9, 1), &chain);
  app.Step(0.5);
  ASSERT_EQ(chain.GetObject().Children(), std::vector{&eaten});
  EXPECT_EQ(eaten.WorldPosition(), Vec3(0, 9, 0));
}

TEST_F(Notes, FindTheTileThatCanStillBeEaten) {
  EXPECT_EQ(notes.TileCanEat(0, -1), nullptr);
  const std::vector<Object*> tiles = Add(-1, 3).GetObject().Children();
  // The tiles are at -1, 0 and 1. The one at 0 is not above the line of 0, so the answer is the
  // one at 1. The tile at -1 is left behind, as FirstTile now gives the one at 0.
  EXPECT_EQ(notes.TileCanEat(0, -1), tiles[2]);
  EXPECT_EQ(notes.FirstTile(), tiles[1]);
  EXPECT_EQ(notes.TileCanEat(1, -1), nullptr);

  notes.RemoveMissingTile(*tiles[1]->Parent());
  EXPECT_EQ(notes.FirstTile(), nullptr);
  // The group is out of the queue, but its tiles still exist and can be found by name.
  EXPECT_NE(notes.FindTile(tiles[1]->name), nullptr);
}

TEST_F(Notes, ANewThemeDressesAllButTheKeyTile) {
  const SpriteRef normal = Resources::GetSprite("UI/star"), big = Resources::GetSprite("UI/paw");
  const Object& chain = Add(0, 3).GetObject();
  const Object& longOne = Add(5, 1, 2).GetObject();
  notes.AddKeyTile(chain.Child(1));
  notes.ChangeTheme(normal, big, -1, -50);

  const auto look = [](const Object& object) {
    return std::pair(object.Get<SpriteRenderer>()->sprite, object.Get<SpriteRenderer>()->sortingOrder);
  };
  EXPECT_EQ(look(chain.Child(0)), std::pair(normal, -50));
  EXPECT_EQ(look(chain.Child(1)).first, nullptr);
  // Orders count down from -50 within the group, and the key tile uses none up, so the third tile
  // has -51.
  EXPECT_EQ(look(chain.Child(2)), std::pair(normal, -51));
  EXPECT_EQ(look(longOne.Child(0)), std::pair(big, -50));
}

}  // namespace
}  // namespace Harlune::Yumble
