// Saves a picture of every screen on the three screen shapes.

#include <fmt/core.h>

#include <map>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "tour/tour.h"

namespace support {
namespace {

std::map<std::string, Tour::Walk>& Walks() {
  static std::map<std::string, Tour::Walk> walks;
  return walks;
}

}  // namespace

bool Tour::Add(const std::string& name, Walk walk) { return Walks().emplace(name, walk).second; }

Tour::Tour(Int2 size, std::string filePrefix)
    : Player({.size = size, .draws = true}), m_filePrefix(std::move(filePrefix)) {}

void Tour::Shot(const std::string& name) {
  const std::string file = fmt::format("{}-{:02}-{}.png", m_filePrefix, ++m_shots, name);
  if (const auto error = Files::Write(file, Screenshot().EncodePng())) throw std::runtime_error(file + ": " + *error);
}

}  // namespace support

int main(int argc, char** argv) {
  using namespace support;
  if (argc < 2) return fmt::print(stderr, "usage: tour DIR [WALK]\n"), 2;
  int failures = 0;
  for (const Int2 size : {Int2(540, 960), Int2(540, 1200), Int2(720, 960)}) {
    for (const auto& [name, walk] : Walks()) {
      if (argc > 2 && !name.starts_with(argv[2])) continue;
      try {
        Tour tour(size, fmt::format("{}/{}x{}/{}", argv[1], size.x, size.y, name));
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
