#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

void BuildSplashScene(Object& root);

}  // namespace Harlune
