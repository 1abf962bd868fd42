#pragma once

#include "job.h"

namespace bake {

// The sound effects: tunes from the folder's scores, and voices from its JSON files.
void PlanEffects(const fs::path& folder, std::vector<Job>& jobs);

}  // namespace bake
