#pragma once

#include <string>

namespace Harlune::Purrloop {

// The resource path of a tile, a badge or the like; without a name, of their folder.
inline std::string HudArt(const std::string& name = "") { return "Purrloop/Textures/Hud/" + name; }

}  // namespace Harlune::Purrloop
