/*
 * Tests how the cat follows a finger, what it eats and how the scene around it is dressed. The
 * drag tests send touches through the app and read the cat's position after a frame. The eating
 * tests skip the falling board: Offer places the first tile next to the mouth and calls the player
 * controller's check itself, so each offer is judged on its own. The remaining tests look at the
 * layout on several screen sizes and at the art of the themes and skins.
 */
#include <gmock/gmock.h>

#include "core/game_data_file_path.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "modes/yumble/player_controller.h"
#include "modes/yumble/themes/skin_manager.h"
#include "modes/yumble/themes/theme_manager.h"
#include "modes/yumble/yumble_fixture.h"

namespace Harlune::Yumble {
namespace {

class Cat : public YumbleTest {
 protected:
  static float X() { return YumbleBot::Cat().WorldPosition().x; }

  // On the default screen a world unit is 75 pixels.
  void MoveFinger(float units, int finger = 0) {
    // 270 is the middle of the 540-pixel screen, so 2 units is pixel 420 and -2 is pixel 120.
    app->Move(finger, {270 + units * 75, 800});
    app->Frame();
  }

  // Puts the first tile that far from the mouth, with the board about to move by `travel`.
  static void Offer(Vec2 offset, float travel = 0.1f) {
    Object* tile = Game().FirstTile();
    tile->SetWorldPosition(Mouth() + Vec3(offset, 0));
    // The check is given a speed. Dividing by the frame time makes the way covered in one frame
    // equal to `travel`.
    FindFirst<PlayerController>()->CheckTriggerTile(tile, travel / Time::SmoothDelta());
  }
};

TEST_F(Cat, FollowsTheDragAlongItsTrackAndTurns) {
  Open();
  const Object& figure = FindFirst<CatAnim>()->GetObject();
  app->Drag({270, 800}, {400, 800});
  EXPECT_EQ(X(), 0) << "before the start button";
  app->Tap("Start");
  EXPECT_EQ(Game().CurrentState(), Initialize);

  app->Down(0, {270, 800});
  app->Frame();
  EXPECT_EQ(Game().CurrentState(), Playing);
  MoveFinger(-1);
  // One unit of the finger moves the cat by 1.68.
  EXPECT_NEAR(X(), -1.68f, 1e-3);
  EXPECT_EQ(figure.scale.x, -1);
  MoveFinger(3);
  // Four units to the right would lead to -1.68 + 6.72 = 5.04, but the track ends at 2.4.
  EXPECT_FLOAT_EQ(X(), 2.4f);
  MoveFinger(2.98f);
  EXPECT_EQ(figure.scale.x, 1) << "a tremble does not turn it";
  MoveFinger(2);
  // What was cut off at the edge is not owed: going back from 3 to 2 moves the cat by a full 1.68
  // at once.
  EXPECT_NEAR(X(), 2.4f - 1.68f, 1e-3);

  // A second finger takes over from where the cat is.
  app->Down(1, {270 - 150, 800});
  // The new finger lands at -2 units, away from the cat, which must not jump there. Its later
  // movement from -2 to -3 is what counts.
  app->Frame();
  app->Up(0);
  app->Step(0.05);
  EXPECT_NEAR(X(), 2.4f - 1.68f, 1e-3);
  MoveFinger(-3, 1);
  EXPECT_NEAR(X(), 2.4f - 2 * 1.68f, 1e-3);
}

TEST_F(Cat, JumpsToTheFingerWhenConfiguredTo) {
  Open();
  GameManager::Instance().RemoteConfigData().Yumble_MoveAtFirst = 1;
  GameManager::Instance().RemoteConfigData().Yumble_MoveFactor = 1;
  // The song is opened again after the change, so that the run begins with the new settings.
  GameManager::Instance().PlayLastSongPlayed();
  bot->WaitForStart();
  app->Tap("Start");
  app->Down(0, {270 + 150, 800});
  app->Frame();
  EXPECT_NEAR(X(), 2, 1e-3);
  MoveFinger(3.2f);
  // This lies past the 2.4 at which the relative drag stops the cat.
  EXPECT_NEAR(X(), 3.2f, 1e-3);
}

TEST_F(Cat, AHugeMoveFactorStillKeepsTheCatOnItsTrack) {
  Open();
  GameManager::Instance().RemoteConfigData().Yumble_MoveFactor = 3e38f;  // the largest that a float holds is 3.4e38
  GameManager::Instance().PlayLastSongPlayed();
  bot->WaitForStart();
  app->Tap("Start");
  app->Down(0, {270, 800});
  app->Frame();
  // From 2 to -3 is five units, and 5 * 3e38 does not fit in a float, so the limit must hold for
  // an infinite step too. A NaN position would fail the comparison below.
  for (const float units : {0.0f, 0.01f, -0.5f, 2.0f, -3.0f, 0.0f}) {
    SCOPED_TRACE(units);
    MoveFinger(units);
    EXPECT_LE(std::abs(X()), 2.4f);
  }
  EXPECT_EQ(X(), 2.4f) << "back from the left edge";
}

TEST_F(Cat, PullsInWhatIsNearAndEatsWhatWouldPass) {
  struct Case {
    Vec2 offset;
    float travel;
    bool opens, pulls, eats;
  };
  // The fourth and fifth rows differ in travel alone: after 0.8 the tile would be level with the
  // mouth and is pulled, after 1.6 it would be 0.8 below and is eaten. The third would also end
  // 0.8 below, but from 1.2 up it merely opens the mouth.
  const std::vector<Case> cases{
      {{0.9f, 0}, 0.1f, false, false, false},   {{0.5f, 1.4f}, 0.1f, false, false, false},
      {{0.5f, 1.2f}, 2, true, false, false},    {{0.5f, 0.8f}, 0.8f, true, true, false},
      {{0.5f, 0.8f}, 1.6f, true, false, true},  {{-0.5f, 0.3f}, 0.1f, true, false, true},
      {{0.5f, -0.8f}, 0.1f, true, false, true},
  };
  OpenChart(Chart({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}));
  Game().StartGame();
  for (const auto& [offset, travel, opens, pulls, eats] : cases) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y << " moving " << travel);
    // Clears the pose left by the case before, so that "eat" can only come from this offer.
    FindFirst<CatAnim>()->PlayIdleAnim();
    Object* tile = Game().FirstTile();
    Offer(offset, travel);
    EXPECT_EQ(Pose() == "eat", opens);
    ASSERT_EQ(Game().FirstTile() != tile, eats);
    if (eats) continue;
    // Finishes the pull at once; a pulled tile ends at the mouth's x of 0, another keeps its
    // offset.
    CompleteTweens(*tile);
    EXPECT_NEAR(tile->WorldPosition().x, pulls ? 0 : offset.x, 1e-4);
    // Feeds the cat the tile that was left, so the next case gets a fresh one. That makes one bite
    // per case, seven in all, and the sounds start over after the fourth.
    Offer({0, 0});
  }
  EXPECT_THAT(sounds, testing::ElementsAre("event:/Yumble/eat_1", "event:/Yumble/eat_2", "event:/Yumble/eat_3",
                                           "event:/Yumble/eat_4", "event:/Yumble/eat_1", "event:/Yumble/eat_2",
                                           "event:/Yumble/eat_3"));
  EXPECT_EQ(app->vibrations, 0);
}

TEST_F(Cat, KeepsAChainThatItLeavesOrThatGetsAway) {
  OpenChart(Chart({{0, 4}, {2, 4}, {4}, {5}}));
  Game().StartGame();
  Offer({0, 1.2f});
  EXPECT_EQ(Pose(), "eat_long");
  Offer({2, 1.2f});
  EXPECT_EQ(Notes().CountTileActive(), 11) << "one bite on the way out";
  Offer({2, 1.2f});
  // The rest of the chain goes at once: 12 tiles at first, then 11, then the second chain's 5 and
  // the two singles.
  EXPECT_EQ(Notes().CountTileActive(), 7);
  EXPECT_EQ(Pose(), "end_eat_long");

  Offer({0, 0});
  Game().FirstTile()->SetWorldPosition(Mouth() - Vec3(0, 1.2f, 0));
  app->Frame();
  // The second chain has been bitten, so its next tile passing below the mouth is no miss. Two
  // groups of four are done, which is 0.5.
  EXPECT_EQ(Game().CurrentState(), Playing);
  EXPECT_EQ(Progress(), 0.5f);
}

TEST_F(Cat, StandsLowWithAllLanesInViewOnEveryScreen) {
  for (const Int2 size : {Int2(540, 960), Int2(540, 1200), Int2(720, 960)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Open({.size = size});
    const Rect view = Camera::Main().View();
    EXPECT_NEAR(Mouth().y - view.min.y, 3, 0.1);
    EXPECT_NEAR(Mouth().y - app->Get("Die line").WorldPosition().y, 0.9, 0.05);
    // On a 540-pixel screen the view is 7.2 units wide, so its half is 3.6, and the outer lane at
    // 2.2 gives 0.61.
    EXPECT_NEAR(Game().m_notePosX[2] / view.max.x, 0.61, 0.01);
    const Rect strip = app->Get("Strip").WorldRect(), backdrop = app->Get("Backdrop").WorldRect();
    EXPECT_NEAR(Length(strip.min - view.min), 0, 1e-3);
    EXPECT_NEAR(strip.max.y, backdrop.min.y, 1e-3);
    EXPECT_GE(backdrop.max.y, view.max.y);
    bot->Start();
    EXPECT_TRUE(bot->PlayUntil([] { return Progress() > 0.1f; }));
  }
}

// A theme's backdrop is 6.4 MiB at 1080x1920, and the game is dressed in one.
TEST_F(Cat, OnlyTheThemeInUseHasItsBackdropMade) {
  Open({.draws = true});
  const std::string shown = FindFirst<ThemeManager>()->CurrentTheme().name;
  for (const char* theme : {"bakery", "night", "picnic"}) {
    const std::string backdrop = GameDataFilePath::ThemeResourcePath(GameDataFilePath::THEME_SPRITE_BG, theme);
    EXPECT_EQ(Resources::FindSprite(backdrop)->IsReady(), theme == shown) << theme;
  }
}

TEST_F(Cat, HasASkinAndAllArtForEveryTheme) {
  Open();
  ThemeManager& themes = *FindFirst<ThemeManager>();
  SkinManager& skins = *FindFirst<SkinManager>();
  const Object& effects = app->Get("Eat effect");
  ASSERT_EQ(themes.TotalTheme(), 3);
  for (int id = 0; id < 3; ++id) {
    themes.ViewTheme(id);
    ASSERT_EQ(effects.ChildCount(), 1);
    // The handle turns empty if its object is destroyed, which shows whether viewing the same
    // theme again keeps the effect.
    const Handle<Object> effect = effects.Child(0);
    EXPECT_EQ(effect->name, "main_fx_" + themes.CurrentTheme().name);
    themes.ViewTheme(id);
    EXPECT_TRUE(effect);
    skins.SetSkin(themes.CurrentTheme().name);
    EXPECT_EQ(skins.CurrentSkin().id, themes.CurrentTheme().name);
    FindFirst<CatAnim>()->SetSkin(skins.CurrentSkin());
  }
  // Ids end at 2 and no theme is called seaside; both calls must still leave a theme and a skin in
  // use.
  themes.ViewTheme(7);
  EXPECT_EQ(themes.CurrentTheme().name, "night");
  skins.SetSkin("seaside");
  EXPECT_EQ(skins.CurrentSkin().id, "picnic");
}

}  // namespace
}  // namespace Harlune::Yumble
