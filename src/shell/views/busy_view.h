#pragma once

#include "shell/ui_loading_screen.h"

namespace Harlune {

// Builds the overlay under the component's own object.
UILoadingScreen::View BuildBusyOverlay(UILoadingScreen& screen);

}  // namespace Harlune
