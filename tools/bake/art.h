#pragma once

#include "job.h"

namespace bake {

// One job for each picture that the SVG files of the folder hold.
void PlanArt(const fs::path& folder, std::vector<Job>& jobs);

}  // namespace bake
