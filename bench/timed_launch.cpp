// The game in its real window. It says when its first frame and its home menu are on the screen; then, of the frames
// after the first until home, in ms: the longest time from one on the screen to the next, and the longest frame as the
// main thread's wall time and as its own time on a CPU (see `FrameTimes`); and quits.
// usage: timed_launch WxH DATA RESOURCES

#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "engine/host/platform.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"
#include "shell/scene_id.h"

int main(int argc, char** argv) {
  using namespace engine;
  using Clock = std::chrono::steady_clock;
  const std::optional<Int2> size = argc == 4 ? ParseSize(argv[1]) : std::nullopt;
  if (!size) return 2;
  std::optional<Clock::time_point> last;
  double longestGap = 0, longestWall = 0, longestCpu = 0;
  const auto report = [&](const FrameTimes& times) {
    const Clock::time_point now = Clock::now();
    if (last) {
      longestGap = std::max(longestGap, std::chrono::duration<double, std::milli>(now - *last).count());
      longestWall = std::max(longestWall, times.wall * 1000);
      longestCpu = std::max(longestCpu, times.cpu * 1000);
    } else {
      std::puts("frame");
    }
    last = now;
    Platform::Get().quitRequested = Scenes::ActiveIndex() == Harlune::SceneID::MenuHome;
    if (Platform::Get().quitRequested) std::printf("home\n%.2f %.2f %.2f\n", longestGap, longestWall, longestCpu);
    std::fflush(stdout);
  };
  RunInWindow({.size = size, .dataFolder = argv[2], .resourceFolder = argv[3], .afterFrame = report},
              Harlune::StartGame);
}
