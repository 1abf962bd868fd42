#pragma once

#include "job.h"

namespace bake {

// Each score becomes a clip and, from its melody, a chart.
void PlanSongs(const fs::path& folder, std::vector<Job>& jobs);

}  // namespace bake
