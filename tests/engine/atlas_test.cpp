#include <gtest/gtest.h>

#include <random>

#include "engine/render/atlas.h"
#include "engine/render/gpu.h"
#include "support/player.h"

namespace support {
namespace {

struct Placed {
  Int2 topLeft, size;
};

bool Overlap(const Placed& a, const Placed& b) {
  return a.topLeft.x < b.topLeft.x + b.size.x && b.topLeft.x < a.topLeft.x + a.size.x &&
         a.topLeft.y < b.topLeft.y + b.size.y && b.topLeft.y < a.topLeft.y + a.size.y;
}

TEST(Atlas, PlacesNeverOverlapAndWhatIsFreedIsFilledAgain) {
  constexpr int kSide = 1020;
  AtlasPage page(kSide);
  std::mt19937 random(7);
  std::vector<Placed> placed;
  const auto fill = [&] {
    int refused = 0;
    while (refused < 40) {
      const Int2 size(std::uniform_int_distribution(10, 260)(random), std::uniform_int_distribution(10, 200)(random));
      const std::optional<Int2> topLeft = page.Place(size);
      if (!topLeft) {
        ++refused;
        continue;
      }
      const Placed place{*topLeft, size};
      ASSERT_GE(place.topLeft.x, 0);
      ASSERT_GE(place.topLeft.y, 0);
      ASSERT_LE(place.topLeft.x + size.x, kSide);
      ASSERT_LE(place.topLeft.y + size.y, kSide);
      for (const Placed& other : placed) ASSERT_FALSE(Overlap(place, other));
      placed.push_back(place);
    }
  };
  fill();
  const std::size_t full = placed.size();
  for (int round = 0; round < 6; ++round) {
    std::ranges::shuffle(placed, random);
    for (std::size_t i = placed.size() / 2; i < placed.size(); ++i) page.Free(placed[i].topLeft, placed[i].size);
    placed.resize(placed.size() / 2);
    fill();
    EXPECT_GT(placed.size(), full * 3 / 5) << "round " << round;
  }
  for (const Placed& place : placed) page.Free(place.topLeft, place.size);
  EXPECT_TRUE(page.IsEmpty());
  EXPECT_EQ(page.Place(Int2(kSide)), Int2(0));  // the shelves joined up again
}

// A page holds as many pictures at every size down to half of the largest, which are half as large there: one that is
// barely used costs a smaller screen less.
TEST(Atlas, APageIsInStepWithTheScreenDownToHalfTheLargest) {
  const std::pair<Int2, int> cases[] = {{{1080, 1920}, 1020}, {{720, 1280}, 680}, {{540, 960}, 510}, {{270, 480}, 510}};
  for (const auto& [size, side] : cases) {
    TestApp app{{.size = size, .draws = true}};
    EXPECT_EQ(Gpu::Get()->PageSide(), side) << size.x << "x" << size.y;
  }
}

// Pictures that come and go with scenes, such as icons, take the places of those that went before.
TEST(Atlas, APageGoesWithItsLastPictureAndOneLeftKeepsItFromGrowing) {
  TestApp app{{.size = {270, 480}, .draws = true}};
  Gpu& gpu = *Gpu::Get();
  const int before = gpu.AtlasPageCount();
  const Bitmap icon(Int2(gpu.PageSide() * 150 / 1020));  // 36 to a page
  const auto upload = [&](int count) {
    std::vector<TextureRegion> regions;
    for (int i = 0; i < count; ++i) regions.push_back(gpu.Upload(icon, true));
    return regions;
  };
  std::vector<TextureRegion> regions = upload(60);
  EXPECT_EQ(gpu.AtlasPageCount(), before + 2);
  regions.clear();
  EXPECT_EQ(gpu.AtlasPageCount(), before);

  regions = upload(60);
  const TextureRegion kept = regions.front();
  for (int scene = 0; scene < 4; ++scene) {
    regions.clear();
    regions = upload(60);
    EXPECT_EQ(gpu.AtlasPageCount(), before + 2) << "scene " << scene;
  }
  regions.clear();
  EXPECT_EQ(gpu.AtlasPageCount(), before + 1);
}

// What the benchmark calls the floor of the pictures' memory: each texture that a frame draws from, once.
TEST(Atlas, AFrameCountsEachTextureItDrawsFromOnce) {
  TestApp app{{.size = {270, 480}, .draws = true}};
  Gpu& gpu = *Gpu::Get();
  const std::size_t before = Gpu::TextureBytes();
  const TextureRegion first = gpu.Upload(Bitmap(Int2(100)), true), second = gpu.Upload(Bitmap(Int2(80)), true);
  const TextureRegion alone = gpu.Upload(Bitmap(Int2(300, 200)), false);
  const std::size_t made = Gpu::TextureBytes() - before;
  DrawList list;
  for (const TextureRegion* region : {&first, &alone, &second, &first})
    list.batches.push_back({region->texture.get(), true, 0, 0});
  list.batches.push_back({nullptr, false, 0, 0});
  EXPECT_EQ(TextureBytesDrawn(list), made);
  EXPECT_EQ(made, std::size_t{300 * 200 * 4} + std::size_t(gpu.PageSide() * gpu.PageSide() * 4));
}

}  // namespace
}  // namespace support
