#pragma once

#include "core/prelude.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"

namespace Harlune::Purrloop {

// Confetti from both sides of the screen: `burst` pieces from each side at each of the salvos.
Feedback& AddCannons(Object& screen, int burst, int salvos);
// A ribbon with that text on it, its band centred on `offset`.
Text& AddRibbon(Object& parent, std::string text, Vec2 offset);

}  // namespace Harlune::Purrloop
