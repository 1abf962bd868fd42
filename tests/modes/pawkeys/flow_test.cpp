// How a run is interrupted, revived and ended.

#include <ranges>
#include <set>

#include "audio/sound_manager.h"
#include "board.h"
#include "core/game_data_file_path.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"
#include "engine/host/time.h"
#include "engine/storage/record_json.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/main_game_scene_manager.h"
#include "modes/pawkeys/ui_main_game_controller.h"
#include "modes/pawkeys/ui_popup_maingame_tutorial.h"
#include "services/ads/local_mediation.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/scene_id.h"
#include "support/listening.h"
#include "support/logged_events.h"
#include "support/videos.h"

namespace Harlune::Velmora {
namespace {

using support::CountLogged;
using support::Player;

// The y of the best band's lower edge, -5.76. A revive puts the lower edge of its tile there.
constexpr float kBestBand = -9.6f + 3.84f;

// Seconds until the result shows.
double TimeToResult(support::TestApp& app) {
  const double start = Time::Now();
  app.WaitFor(PawkeysBot::kResult);
  return Time::Now() - start;
}

void PauseFor(support::TestApp& app, double seconds) {
  app.Pause();
  app.Step(seconds);
  app.Resume();
}

// One frame with a finger down; the song then stands where the touch has put it.
float SongTimeAfterTap(support::TestApp& app, Vec2 place) {
  app.Down(0, place);
  app.Frame();
  app.Up(0);
  EXPECT_TRUE(Board::Song().IsPlaying());
  return Board::Song().Time();
}

// Records the sound of a run, and when each tile reaches the lower edge of the best band. Times are seconds of the
// recording.
class TileTimes {
 public:
  explicit TileTimes(support::TestApp& app) : m_app(app) {
    SoundManager::Instance().ChangeSoundSetting();  // only the song is heard
    app.recorded.clear();
    app.recording = true;
    // Wraps each frame: the game updates first, then the tiles are looked at where they now stand.
    app.runFrame = [this](const Action& update) {
      update();
      if (Board::Game().CurrentGameStage != Stage::Playing) return;
      for (const NoteSimple* tile : Board::Game().ActiveNotes()) {
        const float past = kBestBand - tile->GetBottomPosition();
        // The tile crossed the band between two frames, so the overshoot is taken back: 0.16 units
        // at 9.6 a second is 1/60 s. try_emplace keeps the first crossing, and a duet's two tiles
        // share one entry.
        if (past >= 0) reached.try_emplace(tile->Data().startTime, Now() - past / SpeedGameController::CurrentRunSpeed);
      }
    };
  }
  // The frame hook holds `this`, so it has to go with the object. Tests declare a TileTimes after
  // its player, which makes it end first.
  ~TileTimes() {
    m_app.runFrame = nullptr;
    m_app.recording = false;
  }

  // Two samples, left and right, make one moment of the recording.
  double Now() const { return static_cast<double>(m_app.recorded.size()) / 2 / kSampleRate; }

  // How far ahead of each tile the song is heard when the tile reaches the band, by the tile's time in the song, and
  // what else is heard then. Each is judged on the recorded half second that follows, unless that holds `gap`.
  std::map<float, support::Heard> Leads(const std::string& clip, std::pair<double, double> gap = {}) const {
    const std::vector<std::int16_t> played = support::Decoded(clip);
    std::map<float, support::Heard> leads;
    for (const auto& [time, at] : reached) {
      // Leaves out a tile whose half second touches the gap or isn't fully recorded yet. With a
      // gap from 10 to 12, a tile at 9.6 goes, as 9.6 + 0.5 > 10, and one at 9.4 stays.
      if ((at + kJudged > gap.first && at < gap.second) || at + kJudged > Now()) continue;
      support::Heard heard = support::HeardIn(m_app.recorded, at, kJudged, played, time);
      // Turns the place heard in the clip into a lead: 3.02 at a tile of 3 is 0.02.
      heard.clipTime -= time;
      leads[time] = heard;
    }
    return leads;
  }

  std::map<float, double> reached;

 private:
  static constexpr double kJudged = 0.5;
  support::TestApp& m_app;
};

std::string ClipOf(const std::string& songName) { return "Music/" + songName + "_clip.ogg"; }

// Two rounds on one run: the first lets the tile pass, the second taps beside it. Both must offer
// a revive that stops the song and, after the video, continues at the same tile.
TEST(Revive, AfterAMissOrAWrongTapAVideoResumesTheSongAtThatTile) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  bot.Start();
  for (const bool wrongTap : {false, true}) {
    SCOPED_TRACE(wrongTap);
    bot.PlayTiles(3);
    const NoteSimple& tile = bot.WaitForNextTile();
    const int played = PawkeysBot::Played();
    if (wrongTap) player.TapAt(PawkeysBot::PlaceOn(tile, 1, 1));
    bot.Miss();
    EXPECT_TRUE(Board::Song().IsPaused());
    EXPECT_NEAR(tile.GetBottomPosition(), kBestBand, 1e-3);
    player.Step(2.5);  // the second offer has a full countdown too
    player.Tap("Continue");
    support::WatchVideo(player);
    player.Step(1);
    EXPECT_FALSE(Player::Find(PawkeysBot::kRevive));
    EXPECT_NEAR(tile.GetBottomPosition(), kBestBand, 1e-3);

    // A tap on the tile also plays it; one beside it only sets the board moving.
    EXPECT_FLOAT_EQ(SongTimeAfterTap(player, PawkeysBot::PlaceOn(tile, 1, wrongTap)), tile.Data().startTime);
    // The bool counts as a number: one more tile after the tap on it, none after the tap beside
    // it.
    EXPECT_EQ(PawkeysBot::Played(), played + !wrongTap);
  }
  EXPECT_EQ(Board::Game().NumContinue, 3);
  EXPECT_EQ(support::LastLogged("view_ads_to_continue")["song_name"], "Ode to Joy");
  bot.PlayToResult();
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST(Revive, TheOfferRunsOutAndEachTapBesideItTakesASecondOff) {
  for (const int taps : {0, 2}) {
    Board board(Chart("ooo"));
    board.bot.Start();
    board.WaitFor(PawkeysBot::kRevive);
    for (int i = 0; i < taps; ++i) board.TapAt({20, 20});
    // The offer takes 3.8 s by itself; two taps leave 1.8.
    EXPECT_NEAR(TimeToResult(board), 3.8 - taps, 0.1);
    EXPECT_THAT(board.sounds, testing::Contains("event:/SoundFX/error_piano").Times(1));
    EXPECT_FALSE(Board::Find(PawkeysBot::kRevive));
  }
}

TEST(Revive, AVideoThatFailsLetsTheCountdownGoOnAndOnlyAMissingOneIsTold) {
  for (const bool isShown : {true, false}) {
    SCOPED_TRACE(isShown ? "closed early" : "not shown");
    Board board(Chart("ooo"));
    board.bot.Start();
    board.WaitFor(PawkeysBot::kRevive);
    board.Step(1);
    services::LocalMediation::Get().script.failsToDisplay = !isShown;
    board.Tap("Continue");
    board.Step(1);
    if (isShown) support::RefuseVideo(board);
    EXPECT_EQ(Board::Find("No video") != nullptr, !isShown);
    // The 3.8 s offer has run 1 s before the tap. A video that is shown stops it, leaving 2.8; one
    // that never appears lets it run through the second step too, leaving 1.8.
    EXPECT_NEAR(TimeToResult(board), isShown ? 2.8 : 1.8, 0.2);
  }
}

TEST(Revive, DecliningReportsHowFarTheRunGotAndStoresItsStars) {
  // Single tiles only, so 17 of 40 gives exactly 42.5 percent.
  Board board(Chart(std::string(40, 'o'), 0.25f));
  board.bot.Start();
  board.bot.PlayTiles(17);
  board.bot.Miss();
  board.Tap("Close");
  EXPECT_TRUE(Board::Find(PawkeysBot::kResult));
  EXPECT_FALSE(Board::Song().IsPaused() || Board::Song().IsPlaying());
  EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(Board::kSong), 1);
  const auto ends = support::LoggedEvents("song_end");
  // Two events for one end: the first carries the progress, the second only the song and the mode.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0]["song_progress"], "42") << "42.5 rounds to even";
  EXPECT_EQ(ends[1].parameters, R"({"song_name":"twinkle_twinkle","song_mode":"Free"})");
}

TEST(AppPause, AShortOneGoesOnAndALongOneWaitsForATap) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  bot.Start();
  bot.PlayTiles(2);
  PauseFor(player, 0.05);
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::Playing);
  EXPECT_TRUE(Board::Song().IsPlaying());

  const NoteSimple& tile = bot.WaitForNextTile();
  const float y = tile.GetBottomPosition();
  const float stopped = Board::Song().Time();
  PauseFor(player, 5);
  // Resumed, but still waiting: neither the board nor the song may move before a tap.
  player.Step(1);
  EXPECT_EQ(tile.GetBottomPosition(), y);
  EXPECT_FALSE(Board::Song().IsPlaying());
  EXPECT_TRUE(Player::Find("Resume hint"));
  EXPECT_FLOAT_EQ(SongTimeAfterTap(player, PawkeysBot::PlaceOn(tile)), stopped);
  bot.PlayTiles(4);
  EXPECT_FALSE(Player::Find("Resume hint"));
}

TEST(AppPause, WhateverATapHitsTheSongGoesOnWhereItStopped) {
  enum Tapped { kPlayedTile, kNextTile, kTileAfterIt, kEmptyCell };  // the tiles in the board's order
  for (const Tapped tapped : {kPlayedTile, kNextTile, kTileAfterIt, kEmptyCell}) {
    SCOPED_TRACE(tapped);
    Board board(Chart("oooo"));
    board.bot.Start();
    board.bot.PlayTiles(1);
    // Makes sure the next tile is not yet due, so its own start time can't be mistaken for the
    // stopped time.
    ASSERT_TRUE(Board::Game().IsFarAway(Board::Tile(1)));
    const float stopped = Board::Song().Time();
    PauseFor(board, 1);
    // The first three values are also tile indices; only the empty cell needs a place of its own,
    // beside the next tile.
    const Vec2 place = tapped == kEmptyCell ? PawkeysBot::PlaceOn(Board::Tile(1), 1, 1)
                                            : PawkeysBot::PlaceOn(Board::Tile(tapped), tapped == kPlayedTile ? 3 : 1);
    EXPECT_FLOAT_EQ(SongTimeAfterTap(board, place), stopped);
    // Only the next tile may be played by the tap; a later one, the empty cell and the played tile
    // add nothing.
    EXPECT_EQ(PawkeysBot::Played(), tapped == kNextTile ? 2 : 1);
  }
}

TEST(AppPause, TheFarTileTappedToGoOnKeepsTheSongWithTheBoard) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  bot.ChooseSong("Twinkle Twinkle");
  TileTimes times(player);
  bot.Start();
  bot.PlayTiles(8);
  const NoteSimple& next = *PawkeysBot::NextTile();
  ASSERT_TRUE(Board::Game().IsFarAway(next));
  const double pausedAt = times.Now();
  PauseFor(player, 2);
  player.Step(0.5);
  player.TapAt(PawkeysBot::PlaceOn(next));
  const double resumedAt = times.Now();
  bot.PlayTiles(10);
  player.Step(1);

  // Half seconds that touch the stop are left out, since the song is not running through them.
  const auto leads = times.Leads(ClipOf(GameManager::Instance().CurrentSong->SongNameDownload), {pausedAt, resumedAt});
  // Guards against a pass with hardly anything measured: the run plays 18 tiles, and those at the
  // pause drop out.
  ASSERT_GE(leads.size(), 15u);
  const double first = leads.begin()->second.clipTime;
  double worst = 0;
  for (const auto& [time, heard] : leads) {
    EXPECT_LT(heard.foreign, 0.001) << time;
    // A steady lead is fine; what counts is its change from the first tile, which must stay below
    // one frame at 60 a second.
    worst = std::max(worst, std::abs(heard.clipTime - first));
  }
  RecordProperty("lead_change_us", static_cast<int>(worst * 1e6));
  EXPECT_LT(worst, 1.0 / 60) << "seconds";
}

TEST(AppPause, InAHoldTheTrailWaitsAndTheSongGoesOnWithTheBoard) {
  // The long tile covers 2 to 5 s, and the next one starts at 5.
  Board board(Chart("o-----o"));
  board.bot.Start();
  board.Down(0, PawkeysBot::PlaceOn(board.bot.WaitForNextTile()));
  board.Step(0.3);
  const float held = Board::LongTile(0).HeldHeight();
  const NoteSimple& next = Board::Tile(1);
  const double offset = Board::BoardOffset(next);
  PauseFor(board, 1);
  board.Step(1);
  // The finger is still down, yet the trail may not grow: a second of running would add 9.6 units.
  EXPECT_NEAR(Board::LongTile(0).HeldHeight(), held, 0.2);
  // The release gets a frame of its own, so the tap after it is a new touch.
  board.Up(0);
  board.Frame();

  board.TapAt(PawkeysBot::PlaceOn(Board::Tile(0), 6));
  ASSERT_TRUE(board.StepUntil([&] { return next.GetBottomPosition() <= kBestBand; }));
  // The offset is equal before and after only if board and song stopped and went on together.
  EXPECT_NEAR(Board::BoardOffset(next), offset, 1e-4);
}

TEST(AppPause, WithNoTileLeftTheResultStillComes) {
  for (const bool taps : {true, false}) {
    Board board(Chart("ooo"));
    board.bot.Start();
    board.bot.PlayTiles(3);
    PauseFor(board, 5);
    if (taps) board.TapAt({20, 200});
    // After a tap the song plays on; without one it stays silent, and the result must come by
    // itself.
    EXPECT_EQ(Board::Song().IsPlaying(), taps);
    EXPECT_LT(TimeToResult(board), 4);
  }
}

TEST(Tutorial, TheShortSongEndsOnceAndIsNotOfferedAgain) {
  Player player;
  PawkeysBot bot(player);
  GameManager::Instance().IsFirstTime = true;
  bot.Enter();
  const int shortSong = Board::Game().CountListTileData;
  bot.Start();
  bot.PlayUntil([&] { return PawkeysBot::Played() == shortSong; });
  // The bot stops as soon as the last tile counts, perhaps with its finger still on it.
  player.Up(0);
  EXPECT_NEAR(TimeToResult(player), 3, 0.05);
  // Long enough for a second ending to show up in the counts.
  player.Step(2);
  EXPECT_EQ(CountLogged("song_end"), 2) << "one from the scene and one from the result";
  EXPECT_EQ(CountLogged("first_game_start"), 1);
  EXPECT_EQ(CountLogged("first_user_start"), 1);
  EXPECT_TRUE(ProfileManager::Instance().IsTutorialSongCompleted());

  player.Tap("Home");
  bot.Enter();
  // A completed tutorial brings a longer chart the next time.
  EXPECT_GT(Board::Game().CountListTileData, shortSong);
  EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST(Tutorial, AfterALookAtTheSongListItsOwnSongIsHeard) {
  Player player;
  PawkeysBot bot(player);
  bot.Enter();
  player.Tap("Songs");
  player.Step(0.4);
  player.Tap("Close");
  TileTimes times(player);
  bot.Start();
  bot.PlayUntil([] { return PawkeysBot::Played() == Board::Game().CountListTileData; });
  player.Up(0);
  player.Step(1);

  // Compares the recording with the tutorial's own clip, so audio left over from the list would
  // count as foreign.
  const auto leads = times.Leads(ClipOf(GameManager::Instance().CurrentSong->SongNameDownload + "_tutorial"));
  const auto rows = Board::Game().ListTilesData | std::views::transform(&TileData::startTime);
  ASSERT_EQ(leads.size(), std::set(rows.begin(), rows.end()).size()) << "a duet is one row";
  for (const auto& [time, heard] : leads) {
    EXPECT_LT(heard.foreign, 0.001) << time;
    EXPECT_NEAR(heard.clipTime, leads.begin()->second.clipTime, 1e-3) << time;
  }
}

// Through the song list, or by a replay from the result of a tutorial that was given up.
TEST(Tutorial, ASongAfterItIsNoTutorial) {
  for (const bool replays : {false, true}) {
    SCOPED_TRACE(replays);
    Player player;
    PawkeysBot bot(player);
    bot.Enter();
    GameManager& game = GameManager::Instance();
    const SongRef song = replays ? game.CurrentSong : game.GetSongData(Board::kSong);
    // Comes after Enter, so only the board loaded next has these three tiles, not the tutorial's.
    Resources::Override("Music/" + song->SongNameDownload + ".json", Chart("ooo"));
    if (replays) {
      bot.Start();
      bot.Miss();
      player.Tap("Close");
      player.Step(0.4);
      bot.TapAndReload(Player::Get("Lose/Replay"));
    } else {
      bot.ChooseSong(song->Name);
    }
    EXPECT_FALSE(*GameManager::IsPlayingTutorialSong || ProfileManager::Instance().IsTutorialSongPlaying());
    bot.Start();
    bot.PlayTiles(3);
    EXPECT_NEAR(TimeToResult(player), 4, 0.05) << "the fireworks";
    EXPECT_FALSE(ProfileManager::Instance().IsTutorialSongCompleted());
    EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(song->ID), 3);
    EXPECT_EQ(game.CurrentSong, song);
  }
}

TEST(Tutorial, ThePointerFollowsTheTilesUntilATap) {
  Board board(Chart("ooo"));
  auto& pointer =
      UIPopUpManager::Instance().CreatePopUp<UIPopupMaingameTutorial>(Board::Game().SceneController().TipPopUp());
  const auto hand = [] { return Vec2(Board::Get("UI_PopUp_Tip/Hand").WorldPosition()); };
  pointer.Setup(Board::Game());
  EXPECT_LT(Length(hand() - Vec2(Board::Get("Start").WorldPosition())), 1e-3);
  pointer.NextTutorial();
  // The hand points at the middle of the first tile: 0.5 s makes it 4.8 high, and half of that is
  // 2.4.
  EXPECT_LT(Length(hand() - Vec2(-4.05f, Board::Tile(0).GetBottomPosition() + 2.4f)), 1e-3);
  board.bot.Start();
  EXPECT_FALSE(pointer.IsActive());
  // The start tap alone hides the pointer; the stage isn't Playing yet.
  EXPECT_EQ(Board::Game().CurrentGameStage, Stage::Initialized);
}

TEST(Leaving, TheBackKeyLeadsHomeOnlyBeforeTheFirstTile) {
  for (const int tiles : {0, 1}) {
    // The rests put the second tile 3.5 s after the first, so it isn't missed within the 2 s of
    // waiting.
    Board board(Chart("o......o"));
    board.bot.Start();
    board.bot.PlayTiles(tiles);
    board.Back();
    EXPECT_EQ(board.StepUntil([] { return Scenes::ActiveIndex() == SceneID::MenuHome; }, 2), tiles == 0);
  }
}

TEST(Leaving, TheHudEndsItsOwnWaitsButNotASaveThatIsWaiting) {
  Board board(Chart("o"));
  const auto saved = [] { return HLGameConfig::SaveSetting().Load(GameDataFilePath::USER_DATA, kSaveKey); };
  board.bot.Start();
  board.bot.PlayTiles(1);  // the fireworks are now waiting
  board.Step(0.5);
  const auto before = saved();
  // Asks for a save that is written later; the check below makes sure it is still pending when the
  // HUD goes.
  ProfileManager::Instance().Music_TakeStar(Board::kSong, 2);
  FindFirst<UIMainGameController>()->SetActive(false);
  ASSERT_EQ(saved(), before) << "the save is not waiting";
  // By now the fireworks would have led to the result, and the save must be written.
  board.Step(5);
  EXPECT_FALSE(Board::Find(PawkeysBot::kResult));
  EXPECT_NE(saved(), before);
  // Not just changed: what is stored is the whole of the current data.
  EXPECT_EQ(saved(), ToJson(ProfileManager::Instance().UserData));
}

TEST(Leaving, AnAdRetryThatIsWaitingSurvivesIt) {
  Board board(Chart("ooo"));
  services::LocalMediation& ads = services::LocalMediation::Get();
  ads.script.noFill = true;
  board.bot.Start();
  board.bot.Miss();
  board.Tap("Continue");
  support::RefuseVideo(board);  // the next video's load fails, and is tried again later
  board.Tap("Close");
  board.Step(0.4);
  board.Tap("Home");
  board.WaitForScene(SceneID::MenuHome);
  // Counted from the home menu on, so only a retry that outlived the board can raise it.
  int loads = 0;
  ads.loadRequested.Connect(board, [&loads](const std::string&) { ++loads; });
  EXPECT_TRUE(board.StepUntil([&] { return loads > 0; }));
}

}  // namespace
}  // namespace Harlune::Velmora
