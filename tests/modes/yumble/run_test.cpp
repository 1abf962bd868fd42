/*
 * Plays whole runs with a bot, from the start button to the win, a miss, a continue or the way
 * home. A test opens the shipped songs or a chart of its own, lets the bot play until some
 * condition holds, disturbs the run there and checks state, sound and stars. PlayTo stops at a
 * share of the progress, and ExpectToResume holds the common rules for going on after a miss or a
 * pause. It needs the game in its Continue state, so the video or the app's return has to come
 * first.
 */
#include <gmock/gmock.h>

#include "core/profile/profile_manager.h"
#include "engine/render/camera.h"
#include "engine/storage/loader.h"
#include "modes/yumble/yb_ui_song_list_item.h"
#include "modes/yumble/yumble_fixture.h"
#include "shell/scene_id.h"
#include "support/logged_events.h"
#include "support/videos.h"

namespace Harlune::Yumble {
namespace {

class Runs : public YumbleTest {
 protected:
  static int Stars(int songID = 0) { return ProfileManager::Instance().YB_Music_GetStarTaked(songID); }
  static float FirstTileHeight() { return Game().FirstTile()->WorldPosition().y; }
  bool PlayTo(float progress) {
    return bot->PlayUntil([=] { return Progress() >= progress; });
  }
  // Over a few frames, because the song's position moves in steps of a whole buffer.
  double MeanLead() {
    double sum = 0, frames = 0;
    // The bot plays on while the readings are taken; returning true at the fourth ends it.
    bot->PlayUntil([&] {
      sum += Lead();
      return ++frames == 4;
    });
    return sum / frames;
  }

  // Start leaves the cat where it is, and the song waits for the next bite to come in on time.
  void ExpectToResume() {
    EXPECT_EQ(Game().CurrentState(), Continue);
    app->Step(0.4);
    EXPECT_NEAR(FirstTileHeight(), 4.5f, 1e-3);
    const float catX = Mouth().x;
    bot->Start();
    EXPECT_NEAR(Mouth().x, catX, 1e-4);
    // The tile waiting at the start is captured once. From then on the song must be silent in each
    // frame until that tile is eaten, and must sound in the frame where it is gone.
    ASSERT_TRUE(bot->PlayUntil([tile = Game().FirstTile()] {
      EXPECT_EQ(Song().IsPlaying(), Game().FirstTile() != tile);
      return Song().IsPlaying();
    }));
    EXPECT_NEAR(Lead(), 0.04, 0.03);
  }
  void TakeTheContinue() {
    app->WaitFor("Continue");
    app->Step(0.5);
    app->Tap("Continue");
    support::WatchVideo(*app);
  }
};

TEST_F(Runs, AHandClearsEverySongAndTheStarsLast) {
  // Declared before the first Open and shared by both, so the second one finds what the first has
  // stored.
  const support::TempFolder folder;
  Open({.dataFolder = folder.path, .fps = 30});
  for (int id = 0; id < 6; ++id) {
    SCOPED_TRACE(id);
    // Holds because the pass before ended with a tap on the next song.
    ASSERT_EQ(GameManager::Instance().CurrentSong->ID, id);
    const Owner run;
    // Listens from before the start until the result is up. It is disconnected before the next
    // song is chosen, since that one may load.
    Loader::Loaded().Connect(run, [](std::string_view what) { ADD_FAILURE() << what << " loads during the run"; });
    bot->Start();
    ASSERT_TRUE(bot->PlayToEnd());
    EXPECT_EQ(Stars(id), 3);
    app->Step(0.5);
    Loader::Loaded().Disconnect(run);
    app->Tap("Win/Next song");
    bot->WaitForStart();
  }
  // Closes the first app, so that the stars checked below come from the folder and not from
  // memory.
  TearDown();

  Open({.dataFolder = folder.path});
  for (int id = 0; id < 6; ++id) EXPECT_EQ(Stars(id), 3);
  // Stars won here must not show up in the other mode's record under the same song number.
  EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(0), 0);
}

TEST_F(Runs, TheBoardStaysWithTheSongAtAnyFrameRate) {
  for (const int fps : {30, 60, 144}) {
    Open();
    GameManager::Instance().PlaySongWithMode(GameManager::Instance().GetSongData(5));
    bot->WaitForStart();
    app->UseUnevenFrames(fps, false);
    bot->Start();
    ASSERT_TRUE(bot->PlayUntil([] { return Song().IsPlaying(); }));
    // Compared with the lead at the last group, so that a constant offset drops out and only the
    // drift remains.
    const double first = MeanLead();
    ASSERT_TRUE(bot->PlayUntil([&board = app->Get("Board")] { return board.ChildCount() == 1; }));
    const double drift = MeanLead() - first;
    // The property is a whole number, hence microseconds: the limit of 10 ms reads 10000.
    RecordProperty("drift_us_" + std::to_string(fps), static_cast<int>(drift * 1e6));
    EXPECT_NEAR(drift, 0, 0.010) << fps << " fps";
  }
}

TEST_F(Runs, NotesBecomeFoodByTheirLength) {
  std::vector<Note> notes{{12, 1.9f}, {13, 2}, {14, 3}, {15, 6}};
  for (float start = 17; start < 25; ++start) notes.push_back({start});
  OpenChart(Chart(notes));
  const Object& board = app->Get("Board");
  // The chart has twelve notes, and the board holds ten groups at a time.
  ASSERT_EQ(board.ChildCount(), 10);
  for (int i = 0; i < 4; ++i) {
    // Lengths of 1.9 and 2 give one tile, 3 gives three and 6 gives eight.
    EXPECT_EQ(board.Child(i).ChildCount(), (std::array{1, 1, 3, 8}[i]));
    EXPECT_FLOAT_EQ(board.Child(i).position.y, 3.5f + 8.0f * static_cast<float>(i));
  }
  EXPECT_FLOAT_EQ(board.Child(0).position.x, -2.2f);
  EXPECT_FLOAT_EQ(board.Child(2).Child(2).position.y, 0.9f);

  // Set after the board was laid out, so it shows on the group that comes in when the first is
  // eaten. That group is the board's new last child, number 9.
  Game().m_tileLongRate = 1;
  ClipSoundManager::Instance().UpdateMusicLatency(0.25f);
  bot->Start();
  ASSERT_TRUE(PlayTo(0.01f));
  // The first note is at 12, and the latency of 0.25 puts its bite at 12.25 of the song.
  EXPECT_NEAR(Song().Time(), 12.25, 0.02);
  ASSERT_EQ(board.ChildCount(), 10);
  EXPECT_TRUE(board.Child(9).Get<TileGroup>()->IsLongTile());
  EXPECT_THAT(board.Child(9).GetAll<SpriteRenderer>().at(0)->sprite->name, testing::HasSubstr("_long"));
}

TEST_F(Runs, TheLastFoodOfTheShortestChartsWins) {
  // Charts of one, two and three notes, each a second after the one before.
  for (std::vector<Note> notes{{1}}; notes.size() <= 3; notes.push_back({notes.back().start + 1})) {
    OpenChart(Chart(notes));
    bot->Start();
    ASSERT_TRUE(bot->PlayToEnd());
    EXPECT_FALSE(Song().IsPlaying());
    EXPECT_EQ(Stars(), 3);
    EXPECT_THAT(sounds, testing::IsSupersetOf({"event:/SoundFX/handclap", "event:/Yumble/meow_end"}));
  }
}

TEST_F(Runs, AMissDropsTheFoodAndAVideoGoesOn) {
  Open();
  bot->Start();
  ASSERT_TRUE(PlayTo(0.03f));
  for (int miss = 0; miss < 2; ++miss) {
    bot->Miss();
    EXPECT_EQ(sounds.back(), "event:/SoundFX/error_piano");
    EXPECT_FALSE(Song().IsPlaying());
    app->Step(0.5);
    EXPECT_FALSE(Game().FirstTile()->IsActive());
    // The missed tile is hidden, and a separate object falls in its place, still on the 960-pixel
    // screen after half a second. The second miss finds it under the same name.
    const Object& drop = app->Get("Board/Dropped food 1");
    EXPECT_THAT(drop.GetAll<SpriteRenderer>().at(0)->sprite->name, testing::HasSubstr("_drop"));
    EXPECT_LT(app->CenterOf(drop).y, 960);

    TakeTheContinue();
    EXPECT_TRUE(Game().FirstTile()->IsActive());
    EXPECT_FALSE(drop.IsActive());
    ExpectToResume();
  }
  // Going on after a video is not a new start, so two continues add nothing.
  EXPECT_EQ(support::CountLogged("yumble_level_start"), 1);
}

// Before the start, in play and while a run waits to go on.
TEST_F(Runs, NoFoodShowsUnderTheStarBarOnAnyScreen) {
  for (const Int2 size : {Int2{540, 960}, Int2{540, 1200}, Int2{720, 960}}) {
    SCOPED_TRACE(size.y);
    Open({.size = size});
    const Object& board = *Game().FirstTile()->Parent()->Parent();
    float covered = 0;
    const auto shown = [&] {
      const Object& bar = app->Get("HUD/Bar");
      float line = bar.WorldRect().min.y;
      // Parts of the bar can hang lower than its own rectangle, so the lowest edge among them is
      // the line.
      for (const Image* part : bar.GetAll<Image>()) line = std::min(line, part->GetObject().WorldRect().min.y);
      int count = 0;
      for (const SpriteRenderer* food : board.GetAll<SpriteRenderer>()) {
        const Rect bounds = food->GetObject().ToWorld()(food->LocalBounds());
        const float top = bounds.max.y;
        const bool isOnScreen = bounds.min.y < Camera::Main().View().max.y;
        // Keeps the worst overlap of the whole test. Food above the view or fully transparent does
        // not count, as nobody sees it.
        if (top > line && isOnScreen && food->color.a > 0) covered = std::max(covered, top - line);
        // Counts the fully opaque food below the line, which shows that hiding does not go too
        // far.
        count += top < line && food->color.a == 1;
      }
      return count;
    };
    EXPECT_GT(shown(), 0);
    bot->Start();
    // The count cannot be negative, so this condition never holds. It is there to measure in each
    // frame until the limit of 3 ends the play.
    bot->PlayUntil([&] { return shown() < 0; }, 3);
    bot->Miss();
    TakeTheContinue();
    app->Step(0.4);
    EXPECT_EQ(Game().FirstTile()->GetAll<SpriteRenderer>().at(0)->color.a, 1);
    EXPECT_GT(shown(), 0);
    EXPECT_EQ(covered, 0);
  }
}

TEST_F(Runs, AnAppPauseInAShippedSongResumesInTime) {
  Open();
  bot->Start();
  ASSERT_TRUE(PlayTo(0.03f));
  app->Pause();
  app->Step(2);
  app->Resume();
  ExpectToResume();
}

TEST_F(Runs, WithoutANextSongItsButtonIsHidden) {
  OpenChart(Chart({{0}}));
  // With a single song in the list there is nothing to go on to.
  GameManager::Instance().YB_ListSong.ListSong.resize(1);
  bot->Start();
  ASSERT_TRUE(bot->PlayToEnd());
  EXPECT_TRUE(app->Find("Win/Replay"));
  EXPECT_FALSE(app->Find("Next song"));
}

TEST_F(Runs, NoThanksGivesTheStarsSoFar) {
  Open({.fps = 30});
  // The second run misses right after its start, because a progress of 0 is reached at once. It
  // earns no star, and the 1 from the first run must stay on record.
  for (const float progress : {0.4f, 0.0f}) {
    bot->Start();
    ASSERT_TRUE(PlayTo(progress));
    bot->Miss();
    app->WaitFor("No thanks");
    app->Step(0.5);
    app->Tap("No thanks");
    app->Step(0.5);
    EXPECT_EQ(GameController::CurrentStar(), progress > 0 ? 1 : 0);
    EXPECT_EQ(Stars(), 1);
    app->Tap("Lose/Replay");
    bot->WaitForStart();
  }
  EXPECT_EQ(support::CountLogged("song_end"), 2);
  EXPECT_EQ(support::LastLogged("song_end")["song_name"], "frere_jacques");
}

TEST_F(Runs, AnAppPauseResumesInTimeWhereverItFalls) {
  OpenChart(Chart({{0}, {1}, {2}, {3, 6}, {6}, {7}}));
  bot->Start();
  const std::function<bool()> moments[]{
      [] { return Progress() > 0; },
      // The mouth is open for a tile; the finger then leads the cat off.
      [] { return FirstTileHeight() - Mouth().y < 1.2f; },
      [] { return Notes().CountTileActive() == 6; },  // half way up the chain
  };
  // At the third moment four of the chain's eight tiles are left, and the two singles after it
  // make 6.
  for (const auto& moment : moments) {
    ASSERT_TRUE(bot->PlayUntil(moment));
    app->Pause();
    EXPECT_EQ(Game().CurrentState(), Pause);
    app->Step(2);
    app->Resume();
    // Shifts the cat 2 units towards the other side, out from under the tile. Comparing addresses
    // works because the loop takes the moments by reference.
    if (&moment == &moments[1]) YumbleBot::Cat().position.x += Mouth().x > 0 ? -2 : 2;
    ExpectToResume();
  }
  EXPECT_TRUE(bot->PlayToEnd());
}

TEST_F(Runs, ALongFrameDoesNotCarryFoodPastAWaitingCat) {
  OpenChart(Chart({{0}, {1}, {2}, {3}}));
  bot->Start();
  // Before the mouth opens, and after.
  for (const float height : {1.8f, 1.0f}) {
    ASSERT_TRUE(bot->PlayUntil([=] { return FirstTileHeight() - Mouth().y < height; }));
    // One single frame of 0.4 s, which carries the board much further than a normal one. The cat
    // is under the tile, so it must be eaten both times, giving two of four.
    app->Frame(0.4);
  }
  EXPECT_EQ(Progress(), 0.5f);

  // StepUntil lets time pass without the bot, so the cat stays in its old lane.
  app->StepUntil([] { return FirstTileHeight() - Mouth().y < 1; });
  app->Frame(0.4);
  EXPECT_EQ(Game().CurrentState(), GameOver) << "in another lane it is still missed";
}

TEST_F(Runs, AnEmptyBoardIgnoresFramesAndPauses) {
  OpenChart(Chart({{0}}));
  bot->Start();
  // Taken away without being eaten, so the run is neither won nor missed and goes on with no first
  // tile.
  Notes().DestroyTile(*Game().FirstTile());
  app->Step(0.1);
  app->Pause();
  app->Resume();
  app->Step(0.1);
  // With food on the board a pause would lead to Continue; here there is nothing to wait for.
  EXPECT_EQ(Game().CurrentState(), Playing);
}

TEST_F(Runs, ContentThatCannotBePlayedLeadsHome) {
  const auto chart = [](std::optional<std::string> text) {
    // Captured by value, because the function returned here runs inside Open, after the arguments
    // are gone.
    return [=] { Resources::Override("YumbleMusic/frere_jacques.json", text); };
  };
  const auto replace = [](const std::string& file, std::optional<std::string> bytes) {
    return [=] { Resources::Override(file, bytes); };
  };
  const std::pair<const char*, Action> cases[] = {
      {"the chart can't be played", chart(std::nullopt)},
      {"the chart can't be played", chart("{")},
      {"the chart can't be played", chart(Chart({}))},
      {"the chart can't be played", chart(R"({"DurationNote":0,"eventList":[{"EndTime":1}]})")},
      {"the themes are missing", replace("Yumble/ThemeData.json", std::nullopt)},
      {"the themes are missing", replace("Yumble/ThemeData.json", R"({"themes": []})")},
      {"the skins are missing", replace("Yumble/SkinData.json", "{")},
      {"the skins are missing", replace("Yumble/SkinData.json", R"({"skins": []})")},
      {"theme bakery has no Yumble/Textures/Tiles/tile_bakery_long",
       replace("Yumble/Textures/Tiles/tile_bakery_long.png", std::nullopt)},
  };
  for (const auto& [problem, breakContent] : cases) {
    SCOPED_TRACE(problem);
    Open({}, breakContent);
    EXPECT_EQ(app->Find("Start"), nullptr);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(problem)));
    app->FollowBrokenContentNotice("song");
  }
  expectsErrors = true;
}

TEST_F(Runs, ABoardFullOfEndlessNotesDoesNotDrainThePool) {
  OpenChart(Chart(std::vector<Note>(GameController::kGroupsOnBoard, {.start = 1, .tiles = 3000})));
  EXPECT_EQ(Game().FirstTile()->Parent()->ChildCount(), 400);
}

TEST_F(Runs, TheHudLeadsToOtherSongsAndHome) {
  Open();
  app->Tap("Songs");
  app->Step(0.5);
  const std::vector<YB_UISongListItem*> rows = FindAll<YB_UISongListItem>();
  const auto press = [&](int row, const char* button) { app->Tap(*rows.at(row)->GetObject().Find(button)); };
  // The first row shows "listen" again once the second has taken over, so its next press plays.
  for (const int row : {0, 1, 0}) {
    press(row, "Listen");
    EXPECT_TRUE(Song().IsPlaying());
  }
  press(0, "Listen");
  EXPECT_FALSE(Song().IsPlaying());

  press(2, "Play");
  bot->WaitForStart();
  EXPECT_TRUE(app->ShowsText("Pop Goes the Weasel"));
  app->Tap("Home");
  bot->Enter();
  EXPECT_TRUE(app->ShowsText("Pop Goes the Weasel"));
}

}  // namespace
}  // namespace Harlune::Yumble
