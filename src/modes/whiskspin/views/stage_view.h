#pragma once

namespace Harlune::Whiskspin {

// The stage of each phase, and a dance for each of its instruments.
void RegisterStages();

}  // namespace Harlune::Whiskspin
