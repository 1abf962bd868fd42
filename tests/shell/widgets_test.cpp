/*
 * Exercises small widgets on their own, without the game's start-up: digit images for a score,
 * nested scroll views, timed destruction and the song editor. A TestApp supplies scenes, touches
 * and time, and each test builds its widget by hand, then reads the state it leaves.
 */
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "kit/layout.h"
#include "shell/widgets/auto_destructor.h"
#include "shell/widgets/score_to_image.h"
#include "shell/widgets/scroll_rect_nested.h"
#include "shell/widgets/song_data_model_editor.h"
#include "support/player.h"

namespace Harlune {
namespace {

using support::TestApp;

TEST(Widgets, AScoreShowsOneImageForEachDigitAndStaysWithinThem) {
  TestApp app;
  // Five digit places make 99999 the highest score that can be shown; 100000 is held there and -5
  // is raised to 0.
  ScoreToImage& score = BuildScoreToImage(kit::ScreenCanvas(Scenes::Root(), "Canvas"), 5);
  for (const auto& [value, expected] :
       {std::pair{1203, "1203"}, {-5, "0"}, {45678, "45678"}, {0, "0"}, {100000, "99999"}}) {
    score.DisplayScore(value);
    std::string shown;
    // Joins the last character of each sprite's name in image order. Going from 45678 to 0 also
    // proves that the spare images are gone.
    for (const Image* image : score.GetObject().GetAll<Image>()) {
      shown += image->sprite->name.back();
      EXPECT_EQ(image->GetObject().size, image->sprite->shape.size);
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST(Widgets, ANestedListHandsSidewaysSwipesToTheViewAroundIt) {
  TestApp app;
  auto& pages =
      kit::Group(kit::ScreenCanvas(Scenes::Root(), "Canvas"), "Pages", kit::kFill).Add<ScrollView>(Axis::Horizontal);
  pages.SetContentLength(9000);
  auto& list = kit::Group(pages.Content(), "List", kit::kFill).Add<ScrollRectNested>(Axis::Vertical, &pages);
  list.SetContentLength(9000);

  // The finger moves 200 sideways and 50 up, so the outer view takes the whole swipe and the list
  // stays at 0.
  app.Drag({400, 500}, {200, 450});
  const float released = pages.Offset();
  EXPECT_GT(released, 300);
  app.Step(0.1);
  EXPECT_GT(pages.Offset(), released) << "it glides on";
  EXPECT_EQ(list.Offset(), 0);

  const float caught = pages.Offset();
  // Now the swipe is mostly vertical and the roles change. The touch also has to end any glide the
  // pages have left, or their offset would move on from the caught value.
  app.Drag({400, 700}, {350, 400});
  EXPECT_GT(list.Offset(), 500);
  EXPECT_EQ(pages.Offset(), caught);
}

TEST(Widgets, AnAutoDestructorDestroysOrPoolsItsObjectAfterEachShow) {
  TestApp app;
  const Handle normal(Scenes::Root().AddChild("Normal").Add<Utility::AutoDestructor>(1.0f, true));
  ObjectPool::Register({"Puff", [](Object& puff) { puff.Add<Utility::AutoDestructor>(); }}, 0, 1);
  // The second round takes the object from the pool again and has to get the full time anew: still
  // active after 1.9 seconds, inactive after 2.1.
  for (int round = 0; round < 2; ++round) {
    const Handle<Object> puff = ObjectPool::Spawn("Puff", Vec3(0));
    app.Step(1.9);
    EXPECT_TRUE(puff->IsActive());
    app.Step(0.2);
    EXPECT_FALSE(puff->IsActive());
  }
  EXPECT_FALSE(normal);
}

TEST(Widgets, TheEditorDerivesACatalogueEntry) {
  TestApp app;
  Editor::SongDataModelEditor editor;
  // Letters become lower case, spaces turn into underscores and other signs drop out. The lost "&"
  // leaves its two spaces behind, hence the double underscore in "rock__roll_live".
  for (const auto& [title, name] : {std::pair{"Rock & Roll (Live)", "rock__roll_live"},
                                    {"<#1> @Can-Can", "1_cancan"},
                                    {"What's Up?", "whats_up"}}) {
    editor.SetSongName(title);
    editor.SongData.OnSongNameChanged(title);
    EXPECT_EQ(editor.SongData.SongNameDownload, name);
  }
  // The id is the number behind the underscore; a name without one gives 0.
  for (const auto& [sprite, id] :
       {std::pair{"Songs/backdrop_12", 12}, {"backdrop_x", 0}, {"short", 0}, {"backdrop_7", 7}}) {
    editor.Background = Sprite::FromBitmap(sprite, Bitmap({1, 1}), Vec2(0.5f), 100);
    editor.SetBackground();
    EXPECT_EQ(editor.SongData.BackgroundID, id) << sprite;
  }
  editor.SongData.Price = {PriceType::Coin, 50};
  const SongDataModel song = editor.SongData.CloneData();
  EXPECT_EQ(std::tuple(song.Name, song.SongNameDownload, song.BackgroundID, song.Price.Value),
            std::tuple("What's Up?", "whats_up", 7, 50));
  EXPECT_TRUE(editor.SongData.IsNotNullPrice(song.Price));
  EXPECT_FALSE(editor.SongData.IsNotNullPrice({}));

  // The id was 7 before, so this shows that removing the sprite resets it.
  editor.Background = nullptr;
  editor.SetBackground();
  EXPECT_EQ(editor.SongData.BackgroundID, 0);
}

}  // namespace
}  // namespace Harlune
