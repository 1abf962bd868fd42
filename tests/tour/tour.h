#pragma once

#include "support/player.h"

namespace support {

// One walk through some screens, on one screen size and a fresh data folder.
class Tour : public Player {
 public:
  using Walk = void (*)(Tour&);
  // Makes a walk known: `const bool kAdded = Tour::Add("shell", [](Tour& tour) { ... });`
  static bool Add(const std::string& name, Walk walk);

  Tour(Int2 size, std::string filePrefix);
  void Shot(const std::string& name);

 private:
  std::string m_filePrefix;
  int m_shots = 0;
};

}  // namespace support
