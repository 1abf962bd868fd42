#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "kit/style.h"

namespace Harlune::Purrloop {

// The tutorial dims the HUD but not the popups; its hand is above the dimming.
inline constexpr int kTutorialOrder = kit::kHudOrder + 100;

// The template of a phase: its scenery, seven cats, two speakers and the board for the tiles.
void BuildStage(Object& root, int phase);

}  // namespace Harlune::Purrloop
