#pragma once

namespace Harlune::Yumble {

// What flies from a bite, for each theme.
void RegisterEatEffects();

}  // namespace Harlune::Yumble
