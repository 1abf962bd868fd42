/*
 * Checks how the board picks its theme, what it does when theme data is broken, and how a theme
 * reaches the background, tiles and cats. A theme comes from the stored setting or a remote
 * default, which the tests set in an action that runs before the board opens. From there the
 * checks follow it into the sprites in the scene, the stored preference and the files reported by
 * the loader. Tile objects are reused, so several checks look at what a tile carries over from its
 * earlier use.
 */
#include <set>

#include "board.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object_pool.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"

namespace Harlune::Velmora {
namespace {

// The fallback of -100 is no theme's ID, so a setting that was never written cannot pass for theme
// 0.
int StoredTheme() { return Prefs::GetInt(HLPlayerPrefsDefine::PT_CURENT_THEMES_INGAME, -100); }

Action WithRemoteDefault(int id) {
  // The ID is copied into the action, which runs after this function has returned.
  return [id] { GameManager::Instance().RemoteConfigData().DefaultThemeInGame = id; };
}

// Columns count from 0 and seats from 1, so column 2 has its cat in Seat 3.
const Skeleton& CatOf(int column) { return *Board::Get("Seat " + std::to_string(column + 1) + "/Cat").Get<Skeleton>(); }

TEST(Themes, AnIdOutsideTheCatalogueGivesTheFirst) {
  // The IDs lie on both sides of the catalogue, whose last is 2, and come from the stored setting
  // as well as from the remote default.
  for (const Action& prepare : {WithTheme(3), WithTheme(-2), WithRemoteDefault(-1), WithRemoteDefault(7)}) {
    const Board board(Chart("o"), prepare);
    EXPECT_EQ(Board::Game().CurrentThemes().ID, 0);
  }
}

TEST(Themes, AMissingOrBrokenOneLeadsHome) {
  const auto replace = [](const std::string& file, std::optional<std::string> bytes) {
    // Captures by copy, since the parameters are gone by the time the action runs. An empty
    // optional stands for a file that does not exist.
    return [=] { Resources::Override(file, bytes); };
  };
  // Each case pairs the problem expected in the log with the change that causes it. An empty list
  // is reported like an absent file, a gap between IDs 0 and 2 names theme 1, and a theme file
  // with a value of the wrong type counts as missing too.
  const std::pair<const char*, Action> cases[] = {
      {"the theme catalogue is missing", replace("Database/ThemesInGameDatabase.json", std::nullopt)},
      {"the theme catalogue is missing", replace("Database/ThemesInGameDatabase.json", R"({"ListThemes": []})")},
      {"theme 1 is missing",
       replace("Database/ThemesInGameDatabase.json", R"({"ListThemes": [{"ID": 0}, {"ID": 2}]})")},
      {"theme 2 is missing", replace("ThemesInGameCat/Style_Pawtune_2.json", std::nullopt)},
      {"theme 1 is missing", replace("ThemesInGameCat/Style_Pawtune_1.json", R"({"BGTheme": 3})")},
  };
  for (const auto& [problem, breakContent] : cases) {
    SCOPED_TRACE(problem);
    const auto app = PlayBroken(breakContent);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(problem)));
    app->FollowBrokenContentNotice("song");
  }
}

TEST(Themes, TheRemoteDefaultIsStoredAndRecordedOnTheFirstVisit) {
  const Board board(Chart("o"), WithRemoteDefault(2));
  EXPECT_EQ(Board::Game().CurrentThemes().ID, 2);
  EXPECT_EQ(StoredTheme(), 2);
  EXPECT_THAT(ProfileManager::Instance().UserData.ListThemeUnlocked, testing::Contains(2));
}

TEST(Themes, APickDressesEveryTileLiveOrPooledAndIsKept) {
  Board board(Chart("oo-oo-oo"));
  // One more than the pool had when the first theme was put on.
  for (int i = 0; i < 7; ++i) ObjectPool::Spawn(VelmoraGamePlay::NOTE_NORMAL, {0, 50, 0});
  board.Tap("Themes");
  board.Step(0.3);
  board.Tap("Theme 3");
  EXPECT_TRUE(Board::Find("Theme 3/Selected"));
  EXPECT_FALSE(Board::Find("Theme 1/Selected"));
  board.Tap("Close");

  // The picker's labels count from 1, so Theme 3 is stored as ID 2.
  EXPECT_EQ(StoredTheme(), 2);
  // One child means that the old background was removed and not just covered by the new one.
  EXPECT_EQ(Board::Get("Background").ChildCount(), 1);
  EXPECT_TRUE(Board::Find("Background/Space"));
  EXPECT_EQ(*VelmoraGamePlay::SIZE_TAIL_X, Board::Game().CurrentThemes().SizeTailX);
  const ThemesInGameDataModel& theme = Board::Game().CurrentThemes();
  EXPECT_EQ(theme.ID, 2);
  // Passing true takes in inactive tiles as well, which is how the ones waiting in the pool are
  // checked.
  for (const NoteSimple* tile : FindAll<NoteSimple>(true)) {
    const SpriteRef& face = tile->GetObject().Find("Face")->Get<SpriteRenderer>()->sprite;
    EXPECT_THAT(face, testing::AnyOf(theme.NoteNormal, theme.NoteLong, theme.NoteStart)) << tile->GetObject().Path();
  }
}

// The others' pictures are as large as the screen, so they wait until the player may want them.
TEST(Themes, OnlyTheArtOfTheThemeInUseIsLoadedUntilThePickerOpens) {
  std::set<std::string, std::less<>> loaded;
  // Declared between the set and the board. Destruction runs the other way, so the board and then
  // the listener go before the set that the callback writes to.
  Owner listener;
  Board board(Chart("o"), [&] {
    WithTheme(1)();
    // Connected before the board opens, because the files loaded during opening are the ones in
    // question.
    Loader::Loaded().Connect(listener, [&](std::string_view what) { loaded.emplace(what); });
  });
  const auto hasBackground = [&](const std::string& theme) {
    return loaded.contains("Pawkeys/Themes/" + theme + "/background.png");
  };
  EXPECT_TRUE(hasBackground("meadow"));
  EXPECT_TRUE(loaded.contains("Pawkeys/Themes/cloud.png"));  // shared by the themes
  EXPECT_FALSE(hasBackground("sky"));
  EXPECT_FALSE(hasBackground("space"));
  board.Tap("Themes");
  EXPECT_TRUE(hasBackground("sky"));
  EXPECT_TRUE(hasBackground("space"));
}

// Follows one tile object through two uses. Fourteen tiles make the chart long enough for the
// object to come round again.
TEST(Themes, ATappedMusicNoteFadesWhereItWasAndIsWholeOnTheNextTile) {
  Board board(Chart(std::string(14, 'o')), WithTheme(1));
  board.bot.Start();
  const NoteSimple& tile = board.bot.WaitForNextTile();
  const Object& face = *tile.GetObject().Find("Pressed");
  board.bot.PlayTiles(1);
  const float y = face.WorldPosition().y;
  board.Step(0.2);
  // The board has moved on for 0.2 s, so an unchanged height shows that the fading face no longer
  // moves with its tile.
  EXPECT_EQ(face.WorldPosition().y, y);
  EXPECT_LT(face.Get<SpriteRenderer>()->color.a, 0.7f);

  // The tile was played above, so being clickable again means that it now serves as a later tile.
  // Its face must be back under it with nothing left of the fade.
  board.bot.PlayUntil([&] { return tile.IsClickable(); });
  EXPECT_EQ(face.Parent(), &tile.GetObject());
  EXPECT_EQ(face.Get<SpriteRenderer>()->color, kWhite);
  EXPECT_EQ(face.scale, Vec2(1));
  EXPECT_FALSE(face.IsActive());
}

TEST(Themes, FourDifferentCatsPlayAlongWithTheirColumns) {
  Board board(Chart("o..o--...o"));
  // A set drops duplicates, so four entries mean four different rigs.
  EXPECT_EQ(std::set({CatOf(0).GetRig(), CatOf(1).GetRig(), CatOf(2).GetRig(), CatOf(3).GetRig()}).size(), 4u);
  board.bot.Start();
  board.bot.PlayTiles(1);
  board.Step(0.25);
  EXPECT_EQ(CatOf(0).Animation(), "dance");
  EXPECT_EQ(CatOf(1).Animation(), "idle");
  // The dance after a tap ends between 0.25 s and 0.35 s.
  board.Step(0.1);
  EXPECT_EQ(CatOf(0).Animation(), "idle");

  const NoteSimple& held = board.bot.WaitForNextTile();
  board.Down(0, PawkeysBot::PlaceOn(held));
  // Much longer than a tap's dance, so it is the held finger that keeps the cat going.
  board.Step(0.8);
  EXPECT_EQ(CatOf(held.Column()).Animation(), "dance");
  board.Up(0);
  board.Frame();
  EXPECT_EQ(CatOf(held.Column()).Animation(), "idle");
}

}  // namespace
}  // namespace Harlune::Velmora
