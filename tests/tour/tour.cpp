/*
 * Keeps the walks in one map by name, and writes each picture under a running number, so that a
 * folder lists them in the order taken.
 */
#include "tour/tour.h"

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "support/pictures.h"

namespace support {
// A static inside the function is built on first use, so walks can be added while other files'
// globals are still being initialised.
std::map<std::string, Tour::Walk>& Tour::Walks() {
  static std::map<std::string, Walk> walks;
  return walks;
}

// For a duplicate name, emplace keeps the first walk and this returns false.
bool Tour::Add(const std::string& name, Walk walk) { return Walks().emplace(name, walk).second; }

Tour::Tour(Int2 size, std::string filePrefix, bool thumbnails)
    : Player({.size = size, .draws = true}), m_filePrefix(std::move(filePrefix)), m_thumbnails(thumbnails) {}

void Tour::Shot(const std::string& name) {
  // The third shot, "home", with the prefix "out/shell" becomes "out/shell-03-home.png".
  const std::string file = fmt::format("{}-{:02}-{}.png", m_filePrefix, ++m_shots, name);
  const Bitmap picture = m_thumbnails ? Thumbnail(Screenshot()) : Screenshot();
  if (const auto error = Files::Write(file, picture.EncodePng())) throw std::runtime_error(file + ": " + *error);
}

}  // namespace support
