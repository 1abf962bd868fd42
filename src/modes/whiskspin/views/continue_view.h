#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune::Whiskspin {

// What it shows is preloaded by "UI/" and "Rigs/cat".
void BuildContinuePopUp(Object& root);

}  // namespace Harlune::Whiskspin
