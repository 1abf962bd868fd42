/*
 * Puts fingers at exact places on small charts and checks what the board makes of them: the grade,
 * a wrong tap, a vibration or a held trail. Most tests wait until the next tile can be reached,
 * touch a point worked out from a tile, and then read the counters and the events the board has
 * collected. In the charts a dash lengthens the tile before it and a capital letter stands for a
 * duet. Down and Up keep a finger on the board across steps, while TapAt is a complete touch.
 */
#include "board.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "shell/ui_loading_screen.h"

namespace Harlune::Velmora {
namespace {

// Defaults to a point low on the tile in its own column; columnsAside moves it sideways to make a
// wrong tap.
Vec2 On(int tile, float up = 1, int columnsAside = 0) {
  return PawkeysBot::PlaceOn(Board::Tile(tile), up, columnsAside);
}

TEST(Touch, TheStartTileWaitsWhileTheGameIsBusyAndTheSongStartsWithTheFirstTile) {
  Board board(Chart("ooo"), [] { GameManager::Instance().RemoteConfigData().MusicTimeLatency = 0.25f; });
  UILoadingScreen::Instance().OnLoadingScreen();
  // This start comes to nothing because the loading screen is up; the same call works once the
  // screen is gone.
  board.bot.Start();
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::Initialized);
  UILoadingScreen::Instance().OffLoadingScreen();
  board.bot.Start();
  for (const char* gone : {"Start", "Home", "Songs", "Themes"}) EXPECT_FALSE(Board::Find(gone)) << gone;

  board.bot.WaitForNextTile();
  EXPECT_FALSE(Board::Song().IsPlaying());
  board.Down(0, On(0));
  board.Frame();
  EXPECT_TRUE(Board::Song().IsPlaying());
  // The latency of 0.25 s set above is added to 2 s.
  EXPECT_FLOAT_EQ(Board::Song().Time(), 2.25f);
}

TEST(Touch, TheFingersHeightGivesTheGradeAndItsText) {
  Board board(Chart("ooo"));
  // The pairs sit close on either side of the limits between grades: 3.83 is still Great and 3.841
  // is Perfect. Heights count from the bottom of the board at -9.6, so 3.841 is passed on as
  // -5.759.
  const std::tuple<float, int, const char*> cases[] = {{3.83f, 2, "Great!"},    {3.841f, 3, "Perfect!"},
                                                       {8.639f, 3, "Perfect!"}, {8.65f, 2, "Great!"},
                                                       {11.039f, 2, "Great!"},  {11.05f, 1, "Good"}};
  for (const auto& [aboveBottom, grade, text] : cases) {
    Board::Game().IncreaseScore(-9.6f + aboveBottom);
    EXPECT_EQ(board.scores.back(), grade) << aboveBottom;
    for (const std::string any : {"Perfect!", "Great!", "Good"}) EXPECT_EQ(Board::ShowsText(any), any == text);
  }
}

TEST(Touch, OnlyTheNextTileAnswersAndOnlyItsRowCanBeWrong) {
  Board board(Chart("oooo"));
  board.bot.Start();
  board.bot.WaitForNextTile();
  // Tile 0 is still next, so a touch on tile 1 does not play it and a touch beside it is not a
  // mistake.
  board.TapAt(On(1, 2));
  board.TapAt(On(1, 2, 1));
  EXPECT_EQ(PawkeysBot::Played(), 0);
  board.TapAt(On(0, 2));
  board.TapAt(On(0, 2));
  EXPECT_EQ(PawkeysBot::Played(), 1);
  EXPECT_THAT(board.scores, ElementsAre(3));
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::Playing);

  // Now that tile 1 is next, a touch beside it ends the game. The mark's column wraps round: from
  // column 3 it would be (3 + 2) % 4 = 1.
  board.TapAt(On(1, 2, 2));
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::GameOver);
  EXPECT_FLOAT_EQ(board.WaitFor("Wrong tap").position.x, VelmoraGamePlay::ColumnX((Board::Tile(1).Column() + 2) % 4));
}

TEST(Touch, APressVibratesOnlyWithTheSettingOn) {
  for (const bool isOn : {true, false}) {
    Board board(Chart("oo-..o"), [isOn] {
      // This call flips the setting, so the case relies on vibration being on at the start.
      if (!isOn) GameManager::Instance().ChangeViabrtionSetting();
    });
    board.bot.Start();
    board.bot.PlayTiles(2);
    EXPECT_EQ(board.vibrations, isOn ? 2 : 0);
  }
}

TEST(Touch, ATapReachesFurtherDownOnAFastBoard) {
  for (const auto& [speed, played] : {std::pair(22.5f, 0), std::pair(35.0f, 1)}) {
    // A row is 4.8 high, so 4.8 / speed is the time per row that gives the wanted speed: 4.8 /
    // 22.5 is about 0.213 s. The empty rows keep other tiles away from the touch.
    Board board(Chart("o...o", 4.8f / speed));
    board.bot.Start();
    board.bot.WaitForNextTile();
    board.TapAt(On(0, 4.8f + 3));
    EXPECT_EQ(PawkeysBot::Played(), played) << speed;
  }
}

TEST(Touch, ADuetCanBePlayedInEitherOrder) {
  Board board(Chart("oO.O.o"));
  board.bot.Start();
  board.bot.PlayTiles(1);
  for (const bool reversed : {false, true}) {
    NoteSimple* first = &board.bot.WaitForNextTile();
    NoteSimple* second = *std::next(std::ranges::find(Board::Game().ActiveNotes(), first));
    if (reversed) std::swap(first, second);
    board.TapAt(PawkeysBot::PlaceOn(*first));
    // Whichever half is touched first, the other one has to become the next tile.
    EXPECT_EQ(PawkeysBot::NextTile(), second);
    board.TapAt(PawkeysBot::PlaceOn(*second));
  }
  // One single tile and two duets make five; the last tile is left alone.
  EXPECT_EQ(PawkeysBot::Played(), 5);
}

TEST(Hold, TheTrailStartsAheadOfTheFingerGrowsWithTheBoardAndScoresOnce) {
  for (const auto& [theme, startHeight] : {std::pair(0, 4.0f), std::pair(2, 3.0f)}) {
    Board board(Chart("o--...o"), WithTheme(theme));
    board.bot.Start();
    board.bot.WaitForNextTile();
    const NoteMulti& tile = Board::LongTile(0);
    board.Down(0, On(0, 2));
    board.Frame();
    EXPECT_NEAR(tile.HeldHeight(), startHeight, 1e-3);
    board.Step(0.5);
    // At 9.6 a second, half a second adds 4.8 to the trail.
    EXPECT_NEAR(tile.HeldHeight(), startHeight + 4.8f, 0.05);
    EXPECT_THAT(board.holdEnds, IsEmpty());
    EXPECT_EQ(Board::Find("Effect_Stardust 1") != nullptr, theme == 2);

    board.Step(0.8);
    EXPECT_TRUE(tile.IsMoveCompleted());
    // Three rows of 4.8 make 14.4, and the trail stops 0.9 short of that at 13.5. Unstopped, 1.3 s
    // of holding would have taken it from 4 to about 16.5.
    EXPECT_NEAR(tile.HeldHeight(), 14.4f - 0.9f, 1e-3);
    // The press earns the 3 and the finished hold adds a single 0.
    EXPECT_THAT(board.scores, ElementsAre(3, 0));
    EXPECT_THAT(board.holdEnds, testing::Contains(0));
    EXPECT_FALSE(Board::Find("Effect_Stardust 1"));
  }
}

TEST(Hold, TwoFingersHoldTwoTilesAndAnEarlyLiftScoresNothing) {
  Board board(Chart("O--...o"));
  board.bot.Start();
  board.bot.WaitForNextTile();
  const NoteMulti &kept = Board::LongTile(0), &dropped = Board::LongTile(1);
  board.Down(0, On(0));
  board.Down(1, On(1));
  board.Step(0.4);
  EXPECT_GT(dropped.HeldHeight(), 6);
  EXPECT_FLOAT_EQ(kept.HeldHeight(), dropped.HeldHeight());
  board.Up(1);
  board.Step(0.2);
  EXPECT_THAT(board.holdEnds, ElementsAre(dropped.Column()));

  board.Step(0.7);
  EXPECT_TRUE(kept.IsMoveCompleted());
  EXPECT_FALSE(dropped.IsMoveCompleted());
  // Two presses and one finished hold. The tile that was let go adds no entry, and lifting early
  // does not end the game either.
  EXPECT_THAT(board.scores, ElementsAre(3, 3, 0));
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::Playing);
}

TEST(Hold, TouchingThePlayedHalfOfADuetDoesNotMoveItsTrail) {
  Board board(Chart("O--...o"));
  board.bot.Start();
  board.bot.WaitForNextTile();
  board.TapAt(On(0));
  const float held = Board::LongTile(0).HeldHeight();
  // Tile 0 is played but its partner is not, so the row still takes touches. One higher up on the
  // played tile must leave the trail as it was.
  board.TapAt(On(0, 8));
  EXPECT_EQ(Board::LongTile(0).HeldHeight(), held);
}

TEST(Hold, APressAtTheTopCompletesAtOnce) {
  Board board(Chart("o-...o"));
  board.bot.Start();
  board.bot.WaitForNextTile();
  // The tile is two rows or 9.6 high, so its trail is full at 8.7. A touch at 9.3 is already past
  // that, and the press and the finished hold are both scored by one tap.
  board.TapAt(On(0, 9.3f));
  EXPECT_THAT(board.scores, ElementsAre(1, 0));
  EXPECT_THAT(board.holdEnds, ElementsAre(0)) << "the cat must stop playing";
}

}  // namespace
}  // namespace Harlune::Velmora
