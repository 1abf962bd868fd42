#pragma once

namespace Harlune::Yumble {

// The scene, its effects, its song row and its result popup.
void RegisterYumble();

}  // namespace Harlune::Yumble
