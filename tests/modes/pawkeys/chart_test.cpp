/*
 * Checks how a chart's events become tiles on the board: their kind, height, score, place and
 * column, and what the player meets when a chart can't be used. The charts that work run on a
 * Board, whose destructor also demands an error-free log; the broken ones go through PlayBroken,
 * since there an error is expected.
 */
#include "board.h"
#include "engine/storage/resources.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {
namespace {

using enum TileType;

TEST(Chart, EventsBecomeNormalLongAndDuetTiles) {
  const Board board(R"({"DurationNote": 0.5, "TilePerSecond": 9, "eventList": [
      {"StartTime": 2, "EndTime": 2.65}, {"StartTime": 3, "EndTime": 3.66}, {"StartTime": 4, "EndTime": 4.1},
      {"StartTime": 5, "EndTime": 6.25, "IsDuet": true}, {"StartTime": 7, "EndTime": 8.75},
      {"StartTime": 9, "EndTime": 14}]})");
  // At 9.6 units a second a tile of 0.5 s is 4.8 high. The events of 0.65 s and 0.1 s stay normal
  // at that height, while 0.66 s is long: 0.66 * 9.6 = 6.336. The 5 s one stops at 28.8, which is
  // 3 s, yet scores its full 5 / 0.5 = 10. Halves round to even: 1.25 s is 2.5 notes and scores 2,
  // 1.75 s is 3.5 and scores 4.
  const struct {
    TileType type, subType;
    float start, height;
    int score;
  } expected[] = {{Normal, Normal, 2, 4.8f, 1},    {LongNote, Normal, 3, 6.336f, 1}, {Normal, Normal, 4, 4.8f, 1},
                  {LongNote, Dual, 5, 12, 2},      {LongNote, Dual, 5, 12, 2},       {LongNote, Normal, 7, 16.8f, 4},
                  {LongNote, Normal, 9, 28.8f, 10}};
  ASSERT_EQ(Board::Game().ActiveNotes().size(), std::size(expected));
  for (int i = 0; const auto& [type, subType, start, height, score] : expected) {
    SCOPED_TRACE(i);
    const NoteSimple& tile = Board::Tile(i++);
    EXPECT_EQ(std::tuple(tile.Data().type, tile.Data().subType, tile.Data().score), std::tuple(type, subType, score));
    EXPECT_NEAR(tile.heightInUnit, height, 1e-3);
    EXPECT_NEAR(tile.GetBottomPosition() - Board::Tile(0).GetBottomPosition(), (start - 2) * 9.6f, 1e-3);
  }
  // The chart's own 9 is not used: 1 / 0.5 = 2.
  EXPECT_EQ(GameManager::Instance().CurrentSongMusicData.TilePerSecond, 2);
  EXPECT_FLOAT_EQ(SpeedGameController::CurrentRunSpeed, 9.6f);
}

TEST(Chart, ATileThatIsNotLaterIsStackedOnTheOneBefore) {
  const Board board(
      R"({"DurationNote": 0.5, "eventList": [{"StartTime": 2, "EndTime": 3}, {"StartTime": 2, "EndTime": 2.5}]})");
  EXPECT_NEAR(Board::Tile(1).GetBottomPosition(), Board::Tile(0).GetTopPosition(), 1e-4);
}

TEST(Chart, ColumnsFollowTheDuetRulesInAWindowOfTenTiles) {
  std::string rows;
  for (int i = 0; i < 8; ++i) rows += "ooooOOoO";
  Board board(Chart(rows, 0.25f));
  std::map<const TileData*, int> columns;  // in the chart's order
  board.bot.Start();
  board.bot.PlayUntil([&] {
    EXPECT_LE(Board::Game().ActiveNotes().size(), 10u);
    for (const NoteSimple* tile : Board::Game().ActiveNotes()) columns[&tile->Data()] = tile->Column();
    return Board::Game().ActiveNotes().empty();
  });
  // Every tile must have been on the board at some time: 11 for each repeat of the row, 88 in all.
  ASSERT_EQ(std::ssize(columns), Board::Game().CountListTileData);
  EXPECT_EQ(FindAll<NoteSimple>(true).size(), 21u) << "the pool had to grow";
  EXPECT_EQ(columns.begin()->second, 0);
  for (auto a = columns.begin(), b = std::next(a); b != columns.end(); ++a, ++b) {
    // Steps wrap round the four columns: from 3 to 0 is (0 - 3 + 4) % 4 = 1. The halves of a duet
    // are two apart, a duet and its neighbour an odd step, and single tiles just change column.
    const int step = (b->second - a->second + 4) % 4;
    if (a->first->startTime == b->first->startTime) {
      EXPECT_EQ(step, 2);
    } else if (a->first->IsDual() || b->first->IsDual()) {
      EXPECT_EQ(step % 2, 1);
    } else {
      EXPECT_NE(step, 0);
    }
  }
}

TEST(Chart, OneThatCannotBePlayedGetsANoticeAndAWayHome) {
  const std::string event = R"("eventList": [{"StartTime": 2, "EndTime": 3}]})";
  for (const std::optional<std::string>& chart : {std::optional<std::string>(),
                                                  {"{not json"},
                                                  {R"({"DurationNote": 0.5, "eventList": []})"},
                                                  {"{" + event},
                                                  {R"({"DurationNote": -1, )" + event},
                                                  {R"({"DurationNote": 60, )" + event},
                                                  {R"({"DurationNote": 0.5, "eventList": [{"StartTime": 1e30}]})"}}) {
    SCOPED_TRACE(chart.value_or("missing"));
    const auto app = PlayBroken([&] {
      const SongRef song = GameManager::Instance().GetSongData(Board::kSong);
      Resources::Override("Music/" + song->SongNameDownload + ".json", chart);
    });
    EXPECT_FALSE(app->Find("Start"));
    // Exactly one error, so the failure is not reported twice.
    EXPECT_THAT(Log::Errors(), ElementsAre(testing::HasSubstr("the chart can't be played")));
    app->FollowBrokenContentNotice("song");
  }
}

}  // namespace
}  // namespace Harlune::Velmora
