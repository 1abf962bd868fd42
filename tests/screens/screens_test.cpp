// The screens as a player sees them: every picture of the tour beside its reference, and the frames of a real window.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/pictures.h"
#include "support/process.h"
#include "tour/tour.h"

namespace support {
namespace {

std::string ReferenceFolder(Int2 size) {
  return fmt::format("{}/tests/tour/reference/{}x{}", SourceFolder(), size.x, size.y);
}

// The pictures of a walk in a folder: "<walk>-<number>-<name>.png".
std::set<std::string> Pictures(const std::string& folder, const std::string& walk) {
  std::set<std::string> names;
  // A size without references gives an empty set, so the test reports a difference; the iterator
  // would throw on a missing folder.
  if (!std::filesystem::is_directory(folder)) return names;
  // The two digits must follow the walk's name directly, which keeps out the pictures of a longer
  // walk name that starts with the same words.
  const std::regex ofTheWalk(walk + "-[0-9]{2}-.*\\.png");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (std::regex_match(name, ofTheWalk)) names.insert(name);
  }
  return names;
}

Bitmap Picture(const std::string& file) {
  // A missing file counts as empty, which does not decode, so it ends in the same exception, with
  // its name, as a damaged one.
  const std::optional<Bitmap> picture = Bitmap::Decode(Files::Read(file).value_or(""));
  if (!picture) throw std::runtime_error("cannot read " + file);
  return *picture;
}

struct Shape {
  Int2 size;
  std::string walk;
};
// GoogleTest finds this by its name and argument and uses it to show the parameter of a failed
// test. It has to stay in the namespace of Shape.
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.walk << " at " << shape.size.x << "x" << shape.size.y;
}

class Screens : public testing::TestWithParam<Shape> {};

// A screen changed on purpose gets its new reference from `scripts/tour --references`.
TEST_P(Screens, LookAsTheirReferences) {
  const auto& [size, walk] = GetParam();
  const TempFolder shots;
  {
    // The second argument is the start of a file name, not a folder: the pictures are then looked
    // up in shots itself, as "<walk>-01-...". The tour ends with this block, before its pictures
    // are read.
    Tour tour(size, shots / walk, true);
    Tour::Walks().at(walk)(tour);
    ASSERT_THAT(Log::Errors(), testing::IsEmpty());
  }
  const std::string references = ReferenceFolder(size);
  const std::set<std::string> taken = Pictures(shots.path, walk);
  // Two empty sets are equal, so without this a walk that took no picture at a size without
  // references would pass.
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken, Pictures(references, walk)) << "the walk's pictures are not those of the references";
  for (const std::string& name : taken) {
    // The comparison of the sets has already reported this name. Reading the missing reference
    // would throw and leave the other pictures unchecked.
    if (!Files::Exists(references + "/" + name)) continue;
    const std::optional<PictureDifference> difference =
        Compare(Picture(references + "/" + name), Picture(shots / name));
    // The message is built only on a failure, when difference has a value to read. Its place is
    // counted in the reduced picture, so it is multiplied back to a pixel of the full one.
    EXPECT_FALSE(difference) << fmt::format(
        "{} at {}x{}: {} places differ by more than {} levels, the most by {} around pixel {}, {}", name, size.x,
        size.y, difference->pixels, kToleratedLevels, difference->levels, difference->at.x * kThumbnailDivisor,
        difference->at.y * kThumbnailDivisor);
  }
}

std::vector<Shape> AllShapes() {
  std::vector<Shape> shapes;
  for (const Int2 size : Tour::kSizes) {
    for (const auto& walk : Tour::Walks()) shapes.push_back({size, walk.first});
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(Tour, Screens, testing::ValuesIn(AllShapes()), [](const auto& info) {
  std::string name = fmt::format("{}_{}x{}", info.param.walk, info.param.size.x, info.param.size.y);
  // GoogleTest takes only letters, digits and underscores in these names: a walk "a-b" at 540x960
  // becomes a_b_540x960.
  std::ranges::replace(name, '-', '_');
  return name;
});

// The game's own window on the software driver, from its launch into two modes and home: no frame is one flat colour.
TEST(Window, ShowsThePicturesOfEveryFrame) {
  const TempFolder folder;
  // With -displayfd the server picks a free display itself and writes its number to the given
  // descriptor, here its standard output. Tests that run side by side thus don't fight over one
  // number.
  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "600x1000x24", "-nolisten", "tcp", "-noreset"}, {});
  // The line break tells that the number is complete and can be read.
  ASSERT_TRUE(Eventually([&] { return server.Out().ends_with('\n') || server.HasEnded(); }));
  ASSERT_FALSE(server.HasEnded()) << server.Err();
  Process frames({BuildFolder() + "/tests/window_frames", folder.path},
                 {"DISPLAY=:" + std::to_string(std::stoi(server.Out())), "LIBGL_ALWAYS_SOFTWARE=1",
                  "SDL_AUDIODRIVER=dummy", "HOME=" + folder.path});
  EXPECT_EQ(frames.Wait(), 0) << frames.Err();
  // Three digits or more, so that a run which drew just a handful of frames fails too.
  EXPECT_THAT(frames.Out(), testing::MatchesRegex("[0-9]{3,} frames, 0 flat\n")) << frames.Err();
}

}  // namespace
}  // namespace support
