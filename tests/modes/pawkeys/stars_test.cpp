/*
 * Plays generated charts to check when stars arrive, how the board's speed changes and how objects
 * are scaled to the screen. The star and speed tests let a bot play and then compare the game's
 * counters with the slider, the sounds, the song's pitch and the profile. Speed and song state are
 * reached through statics and singletons, so one test also checks that a raised pitch is gone
 * after the scene changes. The scaling test needs no board, just an app of the right size.
 */
#include "board.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"
#include "engine/host/time.h"
#include "engine/ui/slider.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/scale_with_screen.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {
namespace {

TEST(Stars, ComeAtTheirThresholdsAndTheLastTileOfAnyChartBringsTheThird) {
  // Each case has a tile count and the number of tiles played when each star came. With 1, 2, 4 or
  // 5 tiles all three stars come together on the last one.
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 1, 1}},   {2, {2, 2, 2}},      {3, {1, 2, 3}},
                                                    {4, {4, 4, 4}},   {5, {5, 5, 5}},      {8, {3, 4, 8}},
                                                    {10, {4, 6, 10}}, {100, {34, 66, 100}}};
  for (const auto& [tiles, expected] : cases) {
    SCOPED_TRACE(tiles);
    Board board(Chart(std::string(tiles, 'o'), 0.2f));
    std::vector<int> starTiles;
    board.bot.Start();
    board.bot.PlayUntil([&] {
      // Growing the vector fills just the new places with the current count and leaves the earlier
      // ones alone. For ten tiles it goes from {4} to {4, 6} to {4, 6, 10}; three stars at once
      // give the same number three times.
      starTiles.resize(Board::Game().CurrentNumStar, PawkeysBot::Played());
      return PawkeysBot::Played() == tiles;
    });
    EXPECT_EQ(starTiles, expected);
    EXPECT_EQ(FindFirst<Slider>()->Value(), 1);

    const double lastTile = Time::Now();
    board.WaitFor(PawkeysBot::kResult);
    EXPECT_NEAR(Time::Now() - lastTile, 4, 0.05);
    EXPECT_THAT(board.sounds, testing::Contains("event:/SoundFX/handclap").Times(1));
    EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(Board::kSong), 3);
  }
}

TEST(Stars, AutoPlayFinishesASong) {
  Board board(Chart("oo-OoO-o"), [] { HLGameConfig::Instance().DebugConfig.IsAutoPlay = true; });
  board.bot.Start();
  board.WaitFor(PawkeysBot::kResult);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
  EXPECT_THAT(board.scores, testing::Each(0)) << "an automatic press has no grade";
}

TEST(Speed, AConfiguredRampFollowsTheLastNoteAndDoesNotOutliveTheScene) {
  Board board(Chart("oooooo"));
  auto& speed = *FindFirst<SpeedGameController>();
  speed.speedNotesStar.fill(1000);
  // The values were changed after the board was built, so the controller is prepared again before
  // the run.
  speed.PrepareNewGame();
  board.bot.Start();
  board.bot.PlayTiles(3);
  // Three played tiles out of six count as 1.5, giving 0.25. The third star needs all six, so
  // three are left, and star 0 has no answer but -1.
  EXPECT_FLOAT_EQ(Board::Game().GetCurrentSongPercent(), 1.5f / 6);
  EXPECT_EQ(Board::Game().GetNumTileTillNextStar(3), 3);
  EXPECT_EQ(Board::Game().GetNumTileTillNextStar(0), -1);
  board.bot.PlayTiles(3);
  board.Step(1.3);
  // The speed still holds 1.3 s after the last tile. By 2 s it is 9.6 * 1.2 = 11.52, and the
  // song's pitch has risen by the same factor.
  EXPECT_FLOAT_EQ(SpeedGameController::CurrentRunSpeed, 9.6f);
  board.Step(0.7);
  EXPECT_FLOAT_EQ(SpeedGameController::CurrentRunSpeed, 9.6f * 1.2f);
  EXPECT_NEAR(Board::Song().Pitch(), 1.2f, 1e-4);

  // Without this the check for silence after the scene change could pass on a song that had
  // already ended.
  ASSERT_TRUE(Board::Song().IsPlaying());
  GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome);
  board.WaitForScene(SceneID::MenuHome);
  EXPECT_FALSE(Board::Song().IsPlaying());
  EXPECT_EQ(Board::Song().Pitch(), 1);
}

TEST(Speed, ABigNoteStopsTheBoardAndTheEndlessModeGrantsTheStars) {
  Board board(Chart("oooo"));
  Board::Game().ChangeSpeedBigNote(true);
  EXPECT_EQ(*SpeedGameController::CurrentRunSpeed, 0);
  Board::Game().ChangeSpeedBigNote(false);
  EXPECT_FLOAT_EQ(SpeedGameController::CurrentRunSpeed, 9.6f);

  Board::Game().ChangeModeGame(2);
  EXPECT_EQ(Board::Game().CurrentNumStar, 0);
  Board::Game().ChangeModeGame(1);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
  EXPECT_EQ(Board::Get("Start/Face").Get<SpriteRenderer>()->sprite, Board::Game().CurrentThemes().NoteEndless);
  // No tile has been touched, yet the run still arrives at the result.
  board.WaitFor(PawkeysBot::kResult);
}

TEST(ScaleWithScreen, FollowsTheScreensShape) {
  using enum ScaleMode;
  constexpr Int2 kTall{1080, 2340}, kTablet{1536, 2048};
  // The numbers compare each screen with a 9:16 one. The tall screen is 1080 / 2340 = 0.4615 wide
  // for its height, and 0.4615 / 0.5625 = 0.821; the inverse is 1.219, which MatchHeightMax1 cuts
  // to 1. The tablet gives 0.75 / 0.5625 = 1.333.
  const std::tuple<Int2, ScaleMode, Vec2> cases[] = {
      {kTall, None, {1, 1}},
      {kTall, MatchWidth, Vec2(0.821f)},
      {kTall, MatchWidthAndPortrait, Vec2(0.821f)},
      {kTall, KeepWidth, {1, 1.219f}},
      {kTall, MatchHeightMax1, {1, 1}},
      {kTablet, MatchWidthAndPortrait, {1, 1}},
      {kTablet, MatchHeight, Vec2(0.75f)},
      {kTablet, KeepHeight, {1.333f, 1}},
      {kTablet, MatchWidthAndKeepHeight, {1.333f, 1}},
  };
  for (const auto& [size, mode, scale] : cases) {
    const support::TestApp app({.size = size});
    const Object& object = Scenes::Root().AddChild("Scaled").Add<ScaleWithScreen>(mode).GetObject();
    // The tolerance covers the table's rounding to three decimals.
    EXPECT_LT(Length(object.scale - scale), 1e-3) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace Harlune::Velmora
