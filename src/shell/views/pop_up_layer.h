#pragma once

#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {

// Gives a scene its popup canvas, manager, dimmer and notification. What they, the settings and the busy overlay
// show is preloaded by "UI/" and "Rigs/cat".
UIPopUpManager& BuildPopUpLayer(Object& sceneRoot);

}  // namespace Harlune
