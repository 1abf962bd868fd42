#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune::Veerway {

// The template of the stage on which a band of that phase is chosen, with the slots that both bands fight in.
void BuildStage(Object& root, int phase);

}  // namespace Harlune::Veerway
