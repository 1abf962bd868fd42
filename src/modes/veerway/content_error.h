#pragma once

#include <stdexcept>
#include <string>

namespace Harlune::Veerway {

// The game's content cannot make a battle. Thrown only while the scene is being set up.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void RequireContent(bool holds, const std::string& problem) {
  if (!holds) throw ContentError(problem);
}

}  // namespace Harlune::Veerway
