#pragma once

namespace Harlune {

// The splash, loading and home scenes, and the popups that belong to no mode.
void RegisterShell();

}  // namespace Harlune
