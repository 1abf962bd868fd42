// The game in its real window. It says when its first frame and its home menu are on the screen; then, of the frames in
// between, the longest time from one on the screen to the next and the most time that the main thread spent on one
// (leaving out its waits), in ms; and quits.
// usage: timed_launch WxH DATA RESOURCES

#include <chrono>
#include <cstdio>
#include <ctime>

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
  const auto onThread = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) * 1e-6;
  };
  std::optional<Clock::time_point> last;
  double lastOnThread = 0, longestGap = 0, longestWork = 0;
  const auto report = [&] {
    const Clock::time_point now = Clock::now();
    const double nowOnThread = onThread();
    if (last) {
      longestGap = std::max(longestGap, std::chrono::duration<double, std::milli>(now - *last).count());
      longestWork = std::max(longestWork, nowOnThread - lastOnThread);
    } else {
      std::puts("frame");
    }
    last = now;
    lastOnThread = nowOnThread;
    Platform::Get().quitRequested = Scenes::ActiveIndex() == Harlune::SceneID::MenuHome;
    if (Platform::Get().quitRequested) std::printf("home\n%.2f %.2f\n", longestGap, longestWork);
    std::fflush(stdout);
  };
  RunInWindow({.size = size, .dataFolder = argv[2], .resourceFolder = argv[3], .afterFrame = report},
              Harlune::StartGame);
}
