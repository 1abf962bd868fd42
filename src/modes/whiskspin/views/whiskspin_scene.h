#pragma once

namespace Harlune::Whiskspin {

// The DJ scene, its stages and its popups.
void RegisterWhiskspin();

}  // namespace Harlune::Whiskspin
