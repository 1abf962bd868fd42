/*
 * Gives the home scene's name, builder and preload list as a SceneInfo.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/scenes.h"

namespace Harlune {

SceneInfo HomeScene();

}  // namespace Harlune
