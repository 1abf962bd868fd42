#pragma once

#include "job.h"

namespace bake {

// Each description gives a mix's clip and its timeline, from the stems of its phase.
void PlanMixes(const fs::path& folder, const fs::path& stemFolder, std::vector<Job>& jobs);

}  // namespace bake
