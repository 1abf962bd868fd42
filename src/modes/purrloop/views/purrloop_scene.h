#pragma once

namespace Harlune::Purrloop {

// The beat-box scene and its templates, the dances among them.
void RegisterPurrloop();

}  // namespace Harlune::Purrloop
