// The game in its real window. It says when its first frame and its home menu are on the screen, and then the
// longest time from one frame on the screen to the next in between, in ms; and quits.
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
  double longest = 0;
  const auto report = [&] {
    const Clock::time_point now = Clock::now();
    if (last) longest = std::max(longest, std::chrono::duration<double, std::milli>(now - *last).count());
    if (!last) std::puts("frame");
    last = now;
    Platform::Get().quitRequested = Scenes::ActiveIndex() == Harlune::SceneID::MenuHome;
    if (Platform::Get().quitRequested) std::printf("home\n%.2f\n", longest);
    std::fflush(stdout);
  };
  RunInWindow({.size = size, .dataFolder = argv[2], .resourceFolder = argv[3], .afterFrame = report},
              Harlune::StartGame);
}
