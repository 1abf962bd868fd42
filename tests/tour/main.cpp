// Saves a picture of every screen on the three screen shapes; with --thumbnails, those that the tests compare the
// screens with.

#include <fmt/core.h>

#include "engine/base/log.h"
#include "tour/tour.h"

int main(int argc, char** argv) {
  using namespace support;
  const bool thumbnails = argc > 1 && std::string_view(argv[1]) == "--thumbnails";
  argv += thumbnails, argc -= thumbnails;
  if (argc < 2) return fmt::print(stderr, "usage: tour [--thumbnails] DIR [WALK]\n"), 2;
  int failures = 0;
  for (const Int2 size : Tour::kSizes) {
    for (const auto& [name, walk] : Tour::Walks()) {
      if (argc > 2 && !name.starts_with(argv[2])) continue;
      try {
        Tour tour(size, fmt::format("{}/{}x{}/{}", argv[1], size.x, size.y, name), thumbnails);
        walk(tour);
        if (!Log::Errors().empty()) throw std::runtime_error(Log::Errors().front());
      } catch (const std::exception& error) {
        fmt::print(stderr, "{} at {}x{}: {}\n", name, size.x, size.y, error.what());
        ++failures;
      }
    }
  }
  return failures > 0;
}
