/*
 * Declares the function that supplies the splash scene's description.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/scenes.h"

namespace Harlune {

SceneInfo SplashScene();

}  // namespace Harlune
