#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// The button of the developer panel, on the canvas's left edge.
void BuildDeveloperButton(Object& canvas);

}  // namespace Harlune
