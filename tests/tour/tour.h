#pragma once

#include <map>

#include "support/player.h"

namespace support {

// One walk through some screens, on one screen size and a fresh data folder.
class Tour : public Player {
 public:
  using Walk = void (*)(Tour&);
  // Makes a walk known: `const bool kAdded = Tour::Add("shell", [](Tour& tour) { ... });`
  static bool Add(const std::string& name, Walk walk);
  static std::map<std::string, Walk>& Walks();
  static constexpr Int2 kSizes[] = {{540, 960}, {540, 1200}, {720, 960}};

  // Thumbnails in place of whole pictures, if asked for.
  Tour(Int2 size, std::string filePrefix, bool thumbnails);
  void Shot(const std::string& name);

 private:
  std::string m_filePrefix;
  bool m_thumbnails;
  int m_shots = 0;
};

}  // namespace support
