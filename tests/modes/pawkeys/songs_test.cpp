// The song list and the result.

#include "board.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/recycling_list.h"
#include "modes/pawkeys/songs/pt_ui_song_list.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {
namespace {

using Pawkeys::SongRow;

std::vector<SongRow*> Rows(const std::string& popup) { return Board::Get(popup).GetAll<SongRow>(); }
Object& PartOf(const SongRow* row, const char* name) { return *row->GetObject().Find(name); }

// A star counts as lit by the name of its sprite, so renaming that picture would turn these counts
// to zero. The parent needs a child called Stars.
int LitStars(const Object& parent) {
  return static_cast<int>(std::ranges::count_if(parent.Find("Stars")->GetAll<Image>(),
                                                [](const Image* star) { return star->sprite->name == "star"; }));
}

void OpenList(Board& board) {
  board.Tap("Songs");
  board.Step(0.4);
}

// Loses on purpose after the given number of tiles and turns down the revive, which leaves the
// board on the result. With 0 the very first tile is missed.
void GiveUpAfter(Board& board, int tiles) {
  board.bot.Start();
  board.bot.PlayTiles(tiles);
  board.bot.Miss();
  board.Tap("Close");
  board.Step(0.4);
}

TEST(SongList, ShowsEachSongWithItsStarsAndDisksThatRepeat) {
  // The stars are put in the profile before the board opens, because the status bar is read
  // straight afterwards.
  Board board(Chart("o"), [] { ProfileManager::Instance().Music_TakeStar(Board::kSong, 2); });
  EXPECT_EQ(LitStars(Board::Get("Status bar")), 2);
  OpenList(board);
  EXPECT_EQ(LitStars(Rows("UI_PopUp_ListSong")[0]->GetObject()), 0);
  EXPECT_EQ(LitStars(Rows("UI_PopUp_ListSong")[1]->GetObject()), 2);

  // Far more than the list is long, so it comes to rest at its end.
  FindFirst<RecyclingList>()->SetOffset(1e6);
  board.Frame();
  const SongList& songs = GameManager::Instance().ListSong.ListSong;
  EXPECT_TRUE(Board::ShowsText(songs.back()->Name));
  for (const SongRow* row : Rows("UI_PopUp_ListSong")) {
    // The index comes from the song and not from the row, since a row's place says nothing about
    // its song once the list has scrolled.
    const auto index = std::ranges::find(songs, row->Song()) - songs.begin();
    // Six disks take turns: the song at index 7 has the disk whose name ends in 1, as 7 % 6 is 1.
    EXPECT_THAT(PartOf(row, "Listen").GetAll<Image>()[0]->sprite->name, testing::EndsWith(std::to_string(index % 6)));
    // A row that showed the two stars earlier must not keep them for another song.
    EXPECT_EQ(LitStars(row->GetObject()), 0);
  }
  FindFirst<Pawkeys::PT_UISongList>()->SetUp({});
  EXPECT_THAT(Rows("UI_PopUp_ListSong"), IsEmpty());
}

TEST(SongList, ARowsPressDoesWhatItsIconShowsAndClosingBringsTheSongBack) {
  Board board(Chart("o"));
  const ClipRef own = ClipSoundManager::Instance().SongClip();
  OpenList(board);
  const std::vector<SongRow*> rows = Rows("UI_PopUp_ListSong");
  // Each pair is the row pressed and the row heard afterwards, with -1 for silence. The presses
  // start row 0, switch to row 2 and back, stop row 0 by pressing it again, then start row 2 from
  // silence.
  const std::pair<int, int> pressedAndHeard[] = {{0, 0}, {2, 2}, {0, 0}, {0, -1}, {2, 2}};
  for (const auto& [pressed, heard] : pressedAndHeard) {
    board.Tap(PartOf(rows[pressed], "Listen"));
    for (const int row : {0, 2}) EXPECT_EQ(PartOf(rows[row], "Playing").IsActive(), row == heard);
    ASSERT_EQ(Board::Song().IsPlaying(), heard >= 0);
    if (heard < 0) continue;
    EXPECT_THAT(Board::Song().GetClip()->name, testing::HasSubstr(rows[heard]->Song()->SongNameDownload));
  }
  board.Tap("Close");
  EXPECT_FALSE(Board::Song().IsPlaying());
  // Listening swaps the song clip, so closing the list has to put back the one the board was
  // opened with.
  EXPECT_EQ(ClipSoundManager::Instance().SongClip(), own);
  OpenList(board);
  EXPECT_FALSE(Board::Find("UI_PopUp_ListSong/Playing"));
  board.Tap("Settings");
  EXPECT_TRUE(Board::Find("UI_PopUp_Setting"));
}

TEST(Result, RevealsTheStarsOneByOneAndLeadsToTheNextSong) {
  Board board(Chart("ooo"), [] { ProfileManager::Instance().Music_TakeStar(Board::kSong, 2); });
  board.bot.Start();
  board.bot.PlayToResult();
  // The first star is already lit when the result appears, and each half second brings one more.
  // The step after the third leaves time for the closing sound checked below.
  for (const int stars : {1, 2, 3}) {
    EXPECT_EQ(LitStars(Board::Get("UI_PopUp_PKResult/Run")), stars);
    board.Step(0.5);
  }
  EXPECT_THAT(board.sounds, testing::Contains("event:/MiniGame/pt_star_take").Times(3));
  EXPECT_EQ(board.sounds.back(), "event:/MiniGame/pt_star_3");
  EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(Board::kSong), 3);

  // Read before the tap, because the reload replaces the scene that the rows belong to.
  const SongRef next = Rows(PawkeysBot::kResult).front()->Song();
  board.bot.TapAndReload(Board::Get("Win/Next song"));
  EXPECT_EQ(GameManager::Instance().CurrentSong, next);
  EXPECT_TRUE(Board::ShowsText(next->Name));
}

// Two of six tiles earn one star, as the closing sound tells, while the profile keeps its three.
// The replay has the same song but starts again from no stars.
TEST(Result, AWorseRunKeepsTheBestAndOffersAReplay) {
  Board board(Chart("oooooo"), [] { ProfileManager::Instance().Music_TakeStar(Board::kSong, 3); });
  GiveUpAfter(board, 2);
  board.Step(0.5);
  EXPECT_EQ(board.sounds.back(), "event:/MiniGame/pt_star_1");
  EXPECT_EQ(ProfileManager::Instance().Music_GetStarTaked(Board::kSong), 3);
  EXPECT_FALSE(Board::Find("Win"));
  board.bot.TapAndReload(Board::Get("Lose/Replay"));
  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, Board::kSong);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 0);
}

TEST(Result, WithoutANextSongItsButtonIsHidden) {
  Board board(Chart("ooo"), [] {
    GameManager& game = GameManager::Instance();
    // Leaves the chart's own song as the whole list. It is looked up before the assignment
    // replaces the list.
    game.ListSong.ListSong = {game.GetSongData(Board::kSong)};
  });
  GiveUpAfter(board, 0);
  EXPECT_FALSE(Board::Find("Next song"));
  board.Tap("Home");
  board.WaitForScene(SceneID::MenuHome);
}

}  // namespace
}  // namespace Harlune::Velmora
