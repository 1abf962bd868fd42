#pragma once

#include <string>

namespace Harlune {

// For a mode that cannot start: says that its `what` ("song", "mix") can't be played. Closing the notice leads home.
void ShowBrokenContentNotice(const std::string& what);

}  // namespace Harlune
