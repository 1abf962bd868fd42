#pragma once

#include "core/records/phase_data.h"
#include "shell/content_check.h"

namespace Harlune::Purrloop {

// What any stage needs of a phase: a dance for each instrument, and a stem for each, which go to them in order.
void RequirePerformers(ContentCheck& check, const PhaseData& phase);

}  // namespace Harlune::Purrloop
