// The songs that come with the game, played by touches alone.

#include "board.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/loader.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {
namespace {

using support::Player;

// The first player lives in the inner block, so it is gone before the second one opens the same
// folder. The total at the end therefore has to come from what was saved there.
TEST(ShippedSongs, OneFingerEarnsEveryStarAndARestartKeepsThem) {
  const support::TempFolder folder;
  {
    Player player({.dataFolder = folder.path, .fps = 30});
    PawkeysBot bot(player);
    bot.Enter();
    bot.Start();
    bot.PlayToResult();
    for (const SongRef& song : GameManager::Instance().ListSong.ListSong) {
      SCOPED_TRACE(song->Name);
      bot.ChooseSong(song->Name);
      bot.Start();
      bot.PlayToResult();
      EXPECT_GT(PawkeysBot::Played(), 100);
      EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
    }
    EXPECT_THAT(Log::Errors(), IsEmpty());
  }
  Player player({.dataFolder = folder.path});
  player.WaitForScene(SceneID::MenuHome);
  // Eight songs at three stars each make 24, so a ninth song in the list needs a new number here.
  EXPECT_EQ(ProfileManager::Instance().Music_TotalStar(), 8 * 3);
}

TEST(ShippedSongs, TakeADuetInEitherOrderAndTwoHoldsAtOnce) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  bot.ChooseSong("Canon in D");
  player.recording = true;
  bot.Start();
  bot.PlayTiles(1);
  // Gives the active tile behind the next one. The next tile has to be in the active list with
  // another after it.
  const auto following = [] {
    return *std::next(std::ranges::find(Board::Game().ActiveNotes(), PawkeysBot::NextTile()));
  };
  // Plays single tiles until the next two both pass the test, then hands them back unplayed. The
  // test is a plain function pointer, so the lambdas given to it cannot capture.
  const auto playUpToTwo = [&](bool (*isWanted)(const TileData&)) {
    while (!isWanted(bot.NextTile()->Data()) || !isWanted(following()->Data())) bot.PlayTiles(1);
    return std::pair(&bot.WaitForNextTile(), following());
  };

  const auto [lower, upper] = playUpToTwo([](const TileData& tile) { return tile.type == TileType::LongNote; });
  player.Down(0, PawkeysBot::PlaceOn(*lower));
  player.Down(1, PawkeysBot::PlaceOn(*upper));
  player.Step(0.1);
  for (NoteSimple* tile : {lower, upper}) EXPECT_NEAR(dynamic_cast<NoteMulti&>(*tile).HeldHeight(), 4, 0.3);
  player.Up(0);
  player.Up(1);
  player.Frame();

  // Each pass looks for a new duet, since the taps of the pass before have used up the last one.
  for (const bool reversed : {true, false}) {
    const auto [first, second] = playUpToTwo([](const TileData& tile) { return tile.IsDual(); });
    const int played = PawkeysBot::Played();
    player.TapAt(PawkeysBot::PlaceOn(reversed ? *second : *first));
    player.TapAt(PawkeysBot::PlaceOn(reversed ? *first : *second));
    EXPECT_EQ(PawkeysBot::Played(), played + 2);
  }
  EXPECT_GT(std::ranges::max(player.recorded), 0.3f) << "the song is not heard";
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

// The run is lost after its first star, and that star must still be stored for song 0.
TEST(ShippedSongs, DecliningTheReviveGivesTheResult) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  bot.Start();
  bot.PlayUntil([] { return Board::Game().CurrentNumStar == 1; });
  player.Up(0);
  bot.Miss();
  player.Tap("Close");
  EXPECT_TRUE(Player::Find("UI_PopUp_PKResult/Lose"));
  EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(0), 1);
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

class BoardAndSong : public testing::TestWithParam<int> {};

// The offset between board and song is taken at an early tile and again at the last one. A steady
// offset is fine; a change of more than 10 ms fails, so 0.004 s passes and is recorded as 4000.
TEST_P(BoardAndSong, StayTogetherThroughUnevenFrames) {
  Player player({.fps = GetParam()});
  PawkeysBot bot(player);
  bot.Enter();
  bot.ChooseSong(GameManager::Instance().ListSong.ListSong.back()->Name);
  player.UseUnevenFrames(GetParam(), true);
  bot.Start();
  bot.PlayTiles(1);
  const double first = Board::BoardOffset(*PawkeysBot::NextTile());
  // Stops one tile short of the end so that there is still a next tile to measure.
  bot.PlayUntil([] { return PawkeysBot::Played() == Board::Game().CountListTileData - 1; });
  const double drift = Board::BoardOffset(*PawkeysBot::NextTile()) - first;
  RecordProperty("drift_us", static_cast<int>(drift * 1e6));
  EXPECT_NEAR(drift, 0, 0.010);
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AtFps, BoardAndSong, testing::Values(30, 60, 144));

TEST(Run, LoadsNothingInAnyThemeOnAnyScreen) {
  // Theme and screen advance together, which gives three pairs: theme 0 on 270x480, 1 on 270x600
  // and 2 on 360x480.
  for (int theme = 0; const Int2 size : {Int2(270, 480), Int2(270, 600), Int2(360, 480)}) {
    Board board(Chart("oo-Ooo"), WithTheme(theme++), {.size = size, .draws = true});
    std::vector<std::string> loaded;
    // Connected after the board is built, so what the scene loads while opening is not counted.
    Loader::Loaded().Connect(board, [&](std::string_view what) { loaded.emplace_back(what); });
    board.bot.Start();
    board.bot.PlayUntil([&] {
      board.GetApp().Paint();
      return Board::Find("Star 3/Sparkles") != nullptr;
    });
    EXPECT_THAT(loaded, IsEmpty());
    // The list is destroyed before the board, so the callback has to be cut off before it could
    // write to a dead vector.
    Loader::Loaded().Disconnect(board);
  }
}

}  // namespace
}  // namespace Harlune::Velmora
