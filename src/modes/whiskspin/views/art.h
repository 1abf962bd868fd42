#pragma once

#include <string>

namespace Harlune::Whiskspin {

// The resource path of one of the mode's sprites; without a name, of their folder.
inline std::string Art(const std::string& name = "") { return "Whiskspin/Textures/" + name; }

}  // namespace Harlune::Whiskspin
