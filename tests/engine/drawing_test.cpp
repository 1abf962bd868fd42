#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/sprite.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"
#include "engine/ui/text.h"
#include "kit/layout.h"
#include "support/player.h"

namespace support {
namespace {

namespace kit = Harlune::kit;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

struct Drawing : testing::Test {
  Drawing() { kit::Group(canvas, "Ground", kit::kFill).Add<Image>(nullptr, kBlue); }

  // The red channel at design pixels from the middle, y up.
  int RedAt(Vec2 place) {
    const Vec2 pixel = app.PlaceOf(canvas.ToWorld()(place));
    return app.Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y))[0];
  }
  Image& Square(Object& parent) { return kit::Group(parent, "Square", {.size = Vec2(400)}).Add<Image>(nullptr, kRed); }

  TestApp app{{.size = {270, 480}, .draws = true}};
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas", -10);
};

TEST_F(Drawing, FillsCutAnImage) {
  Image& image = Square(canvas);
  const auto quadrants = [&] {
    std::string red;
    for (const Vec2 place : {Vec2(100, 150), Vec2(100, -150), Vec2(-100, -150), Vec2(-100, 150)})
      red += RedAt(place) ? 'x' : '.';
    return red;
  };
  image.fillAmount = 0.5f;
  EXPECT_EQ(quadrants(), "..xx");
  image.fill = Image::Fill::Radial;
  image.fillAmount = 0.25f;
  EXPECT_EQ(quadrants(), "x...");
  image.fillAmount = 0.75f;
  EXPECT_EQ(quadrants(), "xxx.");
}

TEST_F(Drawing, MasksHideAndRevealAndAGroupFades) {
  Object& window = kit::Group(canvas, "Window", {.size = {200, 1000}});
  window.Add<Mask>();
  window.Add<CanvasGroup>(0.5f);
  Square(window).hiddenBy = kit::Group(canvas, "Hole", {.size = Vec2(100)});
  EXPECT_NEAR(RedAt({0, 150}), 128, 2);
  EXPECT_EQ(RedAt({150, 0}), 0);
  EXPECT_EQ(RedAt({0, 0}), 0);
}

TEST_F(Drawing, OnlyAWholeOpaquePictureOverAllOfTheScreenSparesWhatIsBehindIt) {
  Image& picture = kit::Picture(canvas, "Ads/dance_floor");
  Object& object = picture.GetObject();
  const auto drawsGround = [&] { return app.GetApp().Paint().batches.size() > 1; };
  EXPECT_FALSE(drawsGround());
  const Action changes[] = {
      [&] { picture.color.a = 0.9f; },
      [&] { picture.fillAmount = 0.5f; },
      [&] { object.rotation = 45; },
      [&] { object.scale = Vec2(0.79f); },
      [&] { picture.hiddenBy = kit::Group(canvas, "Hole", {.size = Vec2(100)}); },
  };
  for (const Action& change : changes) {
    picture.color.a = picture.fillAmount = 1;
    object.rotation = 0;
    object.scale = Vec2(1);
    change();
    EXPECT_TRUE(drawsGround()) << "change " << &change - changes;
  }
}

// The first frames build the driver's programs on the side; none of that may show.
TEST_F(Drawing, TheFirstFramesLookAsTheLaterOnesDo) {
  kit::Picture(canvas, "Ads/dance_floor");
  kit::Picture(canvas, "UI/star", {.size = Vec2(300)});
  Square(canvas).color.a = 0.5f;
  kit::Label(canvas, "Purr", {.offset = {0, -300}}, kit::kHeading);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 14; ++i) frames.push_back(app.Screenshot());
  for (std::size_t i = 0; i + 1 < frames.size(); ++i)
    EXPECT_TRUE(frames[i].rgba == frames.back().rgba) << "frame " << i;
}

// A picture that something holds, such as a record, costs no texture while no scene draws it or asks for it.
TEST(DrawingWhatIsHeld, APictureNoSceneUsesGivesUpItsTexturesUntilItIsUsedAgain) {
  TestApp app{{.size = {270, 480}, .draws = true}};
  Image& picture = kit::Picture(kit::ScreenCanvas(Scenes::Root(), "Canvas", -10), "Ads/dance_floor");
  const Bitmap drawn = app.Screenshot();
  const SpriteRef held = picture.sprite;
  picture.GetObject().SetActive(false);
  const Bitmap empty = app.Screenshot();
  const std::size_t bytes = Gpu::TextureBytes();

  EXPECT_FALSE(held->Sweep(false)) << "it was drawn since the last sweep";
  EXPECT_FALSE(held->Sweep(true)) << "a scene needs it";
  EXPECT_TRUE(held->Sweep(false));
  EXPECT_LT(Gpu::TextureBytes(), bytes);
  EXPECT_TRUE(app.Screenshot().rgba == empty.rgba);

  picture.GetObject().SetActive(true);
  EXPECT_TRUE(app.Screenshot().rgba == drawn.rgba) << "decoded again when drawn";
  EXPECT_EQ(Gpu::TextureBytes(), bytes);

  // The scenes sweep as each starts.
  picture.GetObject().SetActive(false);
  Resources::ForgetUnused({});
  Resources::ForgetUnused({});
  EXPECT_LT(Gpu::TextureBytes(), bytes);
  EXPECT_TRUE(Resources::GetSprite("Ads/dance_floor") == held) << "asked for again, it is decoded in the background";
  Loader::FinishAll();
  EXPECT_EQ(Gpu::TextureBytes(), bytes);
}

// SDL's renderers keep some of their state from one frame to the next, and the fixed pipeline's was wrong after a
// texture was made: every picture drew white. Each renderer is asked for by name, as a player may.
TEST(DrawingOnEachRenderer, ATextureMadeBetweenFramesChangesNothingOnTheNext) {
  for (const char* shaders : {"1", "0"}) {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    setenv("SDL_RENDER_OPENGL_SHADERS", shaders, 1);
    {
      TestApp app{{.size = {270, 480}, .draws = true}};
      kit::Picture(kit::ScreenCanvas(Scenes::Root(), "Canvas", -10), "UI/star", {.size = Vec2(300)});
      const Bitmap first = app.Screenshot(), second = app.Screenshot();
      const TextureRegion made = Gpu::Get()->Upload(Bitmap(Int2(64)), false);
      EXPECT_TRUE(app.Screenshot().rgba == second.rgba) << "shaders " << shaders;
      EXPECT_TRUE(first.rgba == second.rgba) << "shaders " << shaders;
    }
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_RENDER_OPENGL_SHADERS");
  }
}

// A frame is cleared unless its opaque pictures cover all of it: nothing of the last frame is left either way.
TEST(DrawingWhatIsLeft, NothingOfTheLastFrameShows) {
  TestApp app{{.size = {270, 480}, .draws = true}};
  Camera::Main().background = kBlue;
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas", -10);
  Image& top = kit::Group(canvas, "Top", {.anchor = kit::Anchor::TopBand, .size = {0, 960}}).Add<Image>(nullptr, kRed);
  Image& all = kit::Group(canvas, "All", kit::kFill).Add<Image>(nullptr, Color{0, 1, 0});
  const Bitmap first = app.Screenshot();
  EXPECT_EQ(first.At(135, 400)[1], 255) << "all green";
  all.GetObject().SetActive(false);
  const Bitmap second = app.Screenshot();
  EXPECT_EQ(second.At(135, 100)[0], 255) << "red at the top";
  EXPECT_EQ(second.At(135, 400)[2], 255) << "cleared below";
  EXPECT_EQ(second.At(135, 400)[1], 0) << "nothing left of the last frame";
  all.GetObject().SetActive(true);
  top.GetObject().SetActive(false);
  EXPECT_EQ(app.Screenshot().At(135, 100)[1], 255) << "green all over, uncleared";
}

// The outline that a picture is drawn in holds every pixel of it that shows, with a pixel to spare.
TEST(DrawingWhatIsLeft, APicturesOutlineHoldsAllOfIt) {
  const std::vector<std::pair<const char*, std::function<bool(int, int)>>> shapes{
      {"triangle", [](int x, int y) { return x <= y; }},
      {"disc", [](int x, int y) { return (x - 31) * (x - 31) + (y - 31) * (y - 31) < 900; }},
      {"corner", [](int x, int y) { return x < 10 || y > 50; }},
      {"dot", [](int x, int y) { return x == 40 && y == 7; }},
  };
  for (const auto& [name, isInk] : shapes) {
    Bitmap picture(Int2(64));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) picture.At(x, y)[3] = isInk(x, y) ? 255 : 0;
    const std::vector<Vec2> outline = picture.ShownOutline(8);
    ASSERT_GE(outline.size(), 3u) << name;
    EXPECT_LE(outline.size(), 8u) << name;
    const auto holds = [&](Vec2 point) {
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-5f) return false;
      }
      return true;
    };
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (!isInk(x, y)) continue;
        // The pixel's corners, a pixel out, as fractions with y up.
        for (const Vec2 corner : {Vec2(x - 1, y - 1), Vec2(x + 2, y - 1), Vec2(x - 1, y + 2), Vec2(x + 2, y + 2)}) {
          const Vec2 clamped(std::clamp(corner.x, 0.0f, 64.0f) / 64, 1 - std::clamp(corner.y, 0.0f, 64.0f) / 64);
          EXPECT_TRUE(holds(clamped)) << name << " at " << x << ", " << y;
        }
      }
    }
  }
}

// A picture too large to be made in one frame is cut into tiles: together they cover it once, and each holds the
// pixels that it covers and a pixel more of each neighbour's.
TEST(DrawingLargePictures, TilesCoverThePictureAndOverlapTheirNeighboursByAPixel) {
  const std::vector<std::pair<Int2, std::size_t>> cases{
      {{1020, 1020}, 0}, {{1021, 1020}, 2}, {{2100, 300}, 3}, {{3000, 2500}, 9}};
  for (const auto& [size, count] : cases) {
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        std::uint8_t* pixel = picture.At(x, y);
        pixel[0] = static_cast<std::uint8_t>(x % 251), pixel[1] = static_cast<std::uint8_t>(y % 241);
        pixel[2] = static_cast<std::uint8_t>((x / 251 + y / 241) * 17), pixel[3] = 255;
      }
    const std::vector<Tile> tiles = Gpu::Cut(picture, 1020);
    EXPECT_EQ(tiles.size(), count) << size.x << "x" << size.y;
    double covered = 0;
    for (const Tile& tile : tiles) {
      const Vec2 whole(size);
      const Int2 origin(std::lround(tile.covers.min.x * whole.x), std::lround((1 - tile.covers.max.y) * whole.y));
      const Int2 end = origin + tile.size;
      covered += static_cast<double>(tile.covers.Size().x) * tile.covers.Size().y;
      EXPECT_EQ(Int2(std::lround(tile.covers.max.x * whole.x), std::lround((1 - tile.covers.min.y) * whole.y)), end);
      EXPECT_EQ(tile.from, Int2(origin.x > 0, origin.y > 0));
      EXPECT_EQ(tile.bitmap.size, tile.from + tile.size + Int2(end.x < size.x, end.y < size.y));
      EXPECT_LE(std::max(tile.bitmap.size.x, tile.bitmap.size.y), 1022);
      bool same = true;
      for (int y = 0; y < tile.bitmap.size.y; ++y)
        same = same && std::equal(tile.bitmap.At(0, y), tile.bitmap.At(0, y) + tile.bitmap.size.x * 4,
                                  picture.At(origin.x - tile.from.x, origin.y - tile.from.y + y));
      EXPECT_TRUE(same) << "the tile at " << origin.x << ", " << origin.y;
    }
    EXPECT_NEAR(covered, count ? 1 : 0, 1e-6);
  }
}

// Drawn larger than it is, across the edge between two of its tiles, a picture blends there as it does elsewhere.
TEST(DrawingLargePictures, ATiledPictureBlendsAcrossTheEdgesOfItsTiles) {
  TestApp app{{.size = {270, 480}, .draws = true}};
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas", -10);
  // Black up to the edge between the first two of its three tiles, at 700 pixels, and white from there on.
  Bitmap picture(Int2(2100, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2100; ++x) std::fill_n(picture.At(x, y), 3, x < 700 ? 0 : 255), picture.At(x, y)[3] = 255;
  const SpriteRef sprite = Sprite::FromBitmap("Halves", picture, Vec2(0.5f), 1);
  // Eight screen pixels, 32 design pixels at this size, to one of the picture's, with that edge in the middle.
  kit::Group(canvas, "Halves", {.offset = {350 * 32, 0}, .size = {2100 * 32, 400}}).Add<Image>(sprite);
  const Bitmap shot = app.Screenshot();
  const auto red = [&](int x) { return static_cast<int>(shot.At(x, 240)[0]); };
  EXPECT_EQ(red(120), 0);
  EXPECT_EQ(red(150), 255);
  for (int x = 120; x < 150; ++x) EXPECT_LE(red(x), red(x + 1)) << x;
  // A sixteenth of a pixel from the edge on either side: mixed nearly half and half, not cut off at the tile's edge.
  EXPECT_NEAR(red(134), 112, 8);
  EXPECT_NEAR(red(135), 143, 8);
}

// At 1080x1920 a backdrop is larger than a frame can make in time: its tiles are made in frames of their own, none
// larger than an atlas page, and it draws whole.
TEST(DrawingLargePictures, ALargePictureFromAFileIsMadeATileAFrame) {
  TestApp app{{.size = {1080, 1920}, .draws = true}};
  std::size_t bytes = Gpu::TextureBytes();
  const SpriteRef held = Resources::GetSprite("Ads/dance_floor");
  std::vector<std::size_t> made;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Loader::PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
    Loader::FinishReady();  // what a frame of the window's finishes
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (Gpu::TextureBytes() > bytes) made.push_back(Gpu::TextureBytes() - bytes);
    bytes = Gpu::TextureBytes();
  }
  ASSERT_EQ(Loader::PendingCount(), 0) << made.size() << " made, " << Gpu::TextureBytes();
  EXPECT_GE(made.size(), 4u);
  for (const std::size_t tile : made) EXPECT_LE(tile, std::size_t{1022 * 1022 * 4});
  Object& canvas = kit::ScreenCanvas(Scenes::Root(), "Canvas", -10);
  kit::Group(canvas, "Ground", kit::kFill).Add<Image>(nullptr, kRed);
  kit::Picture(canvas, "Ads/dance_floor");
  const DrawList& list = app.GetApp().Paint();
  EXPECT_EQ(list.batches.size(), made.size()) << "one batch for each tile, and nothing behind them";
  const Bitmap shot = app.Screenshot();
  int red = 0;
  for (int y = 0; y < 1920; y += 7)
    for (int x = 0; x < 1080; x += 7) red += shot.At(x, y)[0] == 255 && shot.At(x, y)[1] == 0;
  EXPECT_EQ(red, 0) << "none of the ground shows";
}

TEST_F(Drawing, SpritesSortByOrderAndThenDepth) {
  SpriteRenderer& red = kit::WorldSprite(Scenes::Root(), "UI/circle", {0, 0, -1});
  SpriteRenderer& blue = kit::WorldSprite(Scenes::Root(), "UI/circle");
  red.color = kRed;
  blue.color = kBlue;
  EXPECT_EQ(RedAt({0, 0}), 255);
  blue.sortingOrder = 1;
  EXPECT_EQ(RedAt({0, 0}), 0);
}

TEST_F(Drawing, TextShrinksIntoItsRectangle) {
  kit::Label(canvas, "Far too many words for so small a box", {.size = {400, 100}},
             {.size = 120, .color = kRed, .wrap = true});
  const Bitmap frame = app.Screenshot();
  const Rect box = Rect::Around({135, 240}, {102, 30});
  int inside = 0, outside = 0;
  for (int y = 0; y < frame.size.y; ++y) {
    for (int x = 0; x < frame.size.x; ++x) (box.Contains({x, y}) ? inside : outside) += frame.At(x, y)[0] > 60;
  }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace support
