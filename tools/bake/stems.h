#pragma once

#include "sound.h"

namespace bake {

inline constexpr int kBeatsInLoop = 16;

struct Stem {
  std::string instrument;
  Sound loop;
};

// A phase's loops in the order of its file, levelled together. Rendered once, whichever jobs ask.
const std::vector<Stem>& RenderStems(const fs::path& file);
void PlanStems(const fs::path& folder, std::vector<Job>& jobs);

}  // namespace bake
