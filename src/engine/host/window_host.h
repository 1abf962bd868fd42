#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

// What a frame cost the main thread, in seconds, from the end of the last present, its pacing sleep left out. Of the
// present only its own work on the CPU counts: what it waits for is the display's.
struct FrameTimes {
  double wall = 0;  // with the main thread's waits for other threads
  double cpu = 0;   // the main thread's own time
};

struct WindowOptions {
  std::string title;
  std::string icon;  // a PNG among the resources
  std::optional<Int2> size;
  std::string dataFolder;
  std::string resourceFolder;
  std::string startAddress;
  std::function<void(const FrameTimes&)> afterFrame;  // optional; runs once a frame is on the screen
  std::function<void()> afterDraw;                    // optional; runs once a frame is drawn, before it is shown
};

// Opens the window, calls `start` in the new app, and runs it until it is closed. Throws when it cannot start.
// When another copy runs with the data folder, it hands that copy the start address and returns at once instead, or
// throws when there is none.
void RunInWindow(const WindowOptions& options, const Action& start);

// Pixels; no screen has a side outside these.
inline constexpr int kSmallestSide = 64, kLargestSide = 8192;
// "540x960"; none for anything else, or for a side outside the bounds above.
std::optional<Int2> ParseSize(const std::string& text);
// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace engine
