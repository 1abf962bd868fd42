// The game in its real window. It says when its first frame and its home menu are on the screen, and quits.

#include <cstdio>

#include "app/game.h"
#include "engine/host/platform.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"
#include "shell/scene_id.h"

int main(int argc, char** argv) {
  using namespace engine;
  if (argc != 3) return 2;
  const auto report = [isFirst = true]() mutable {
    if (std::exchange(isFirst, false)) std::puts("frame");
    Platform::Get().quitRequested = Scenes::ActiveIndex() == Harlune::SceneID::MenuHome;
    if (Platform::Get().quitRequested) std::puts("home");
    std::fflush(stdout);
  };
  RunInWindow({.size = Int2(540, 960), .dataFolder = argv[1], .resourceFolder = argv[2], .afterFrame = report},
              Harlune::StartGame);
}
