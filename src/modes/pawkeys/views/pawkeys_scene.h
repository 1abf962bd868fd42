#pragma once

namespace Harlune::Pawkeys {

// The scene and its templates, the song list among them.
void RegisterPawkeys();

}  // namespace Harlune::Pawkeys
