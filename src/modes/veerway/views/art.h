#pragma once

#include <string>

namespace Harlune::Veerway {

// The resource path of one of the mode's sprites.
inline std::string Art(const std::string& name) { return "Veerway/Textures/" + name; }

}  // namespace Harlune::Veerway
