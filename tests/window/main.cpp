// The game in its real window, from its launch into Phase 1 and Pawkeys and home again, by touches. Every frame is
// read back before it is shown; one that is mostly a single flat colour, where a screen of pictures should be, is
// saved into DIR and fails the run. It prints how many frames it read and how many were flat.
// usage: window_frames DIR [WxH]

#include <fmt/core.h>

#include <chrono>

#include "app/game.h"
#include "engine/host/platform.h"
#include "engine/host/window_host.h"
#include "engine/input/input.h"
#include "engine/render/gpu.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "shell/scene_id.h"
#include "support/bots/way_home.h"
#include "support/folders.h"
#include "support/pictures.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
namespace SceneID = Harlune::SceneID;

// No screen of the game is this flat; a white one with its pictures missing is flatter.
constexpr double kMostlyFlat = 0.7;

// Taps a way through the game, one step a frame, as a player would wait for each screen.
class Walk {
 public:
  // False once the walk is over.
  bool Next() {
    const double since = std::chrono::duration<double>(Clock::now() - m_since).count();
    if (m_lifting) {
      InputQueue::Get().Lift(0);
      m_lifting = false;
      return true;
    }
    switch (m_step) {
      case 0:  // the launch
        return Wait(Scenes::ActiveIndex() == SceneID::MenuHome && since > 0.5);
      case 1:
        return Tap("Phase 1", since > 1);
      case 2:
        return Wait(Scenes::ActiveIndex() == SceneID::MainGame && since > 3);
      case 3:
        return Tap("Home", true);
      case 4:
        return Wait(Scenes::ActiveIndex() == SceneID::MenuHome && since > 1.5);
      case 5:
        return Tap("Pawkeys", true);
      case 6:
        return Wait(Scenes::ActiveIndex() == SceneID::PawkeysMainGame && since > 3);
      case 7:
        return Tap("Home", true);
      case 8:
        return Wait(Scenes::ActiveIndex() == SceneID::MenuHome && since > 1.5);
      default:
        return false;
    }
  }

 private:
  bool Wait(bool done) {
    if (done) Advance();
    return true;
  }

  bool Tap(const std::string& name, bool ready) {
    if (!ready) return true;
    for (const Button* button : ReachableButtons()) {
      if (button->GetObject().name != name) continue;
      const Vec2 place = TestApp::CenterOf(button->GetObject());
      InputQueue::Get().Finger(0, TouchPhase::Began, {place.x, Screen::Size().y - place.y});
      m_lifting = true;
      Advance();
      return true;
    }
    if (std::chrono::duration<double>(Clock::now() - m_since).count() > 20)
      throw std::runtime_error("no button called " + name);
    return true;
  }

  void Advance() {
    ++m_step;
    m_since = Clock::now();
  }

  int m_step = 0;
  bool m_lifting = false;
  Clock::time_point m_since = Clock::now();
};

}  // namespace
}  // namespace support

int main(int argc, char** argv) try {
  using namespace support;
  const std::optional<Int2> size = ParseSize(argc > 2 ? argv[2] : "540x960");
  if (argc < 2 || argc > 3 || !size) return fmt::print(stderr, "usage: window_frames DIR [WxH]\n"), 2;
  const std::string folder = argv[1];
  const TempFolder data;
  Walk walk;
  int frames = 0, flat = 0;
  RunInWindow({.size = size,
               .dataFolder = data.path,
               .resourceFolder = ResourceFolder(),
               .afterDraw =
                   [&] {
                     const Bitmap frame = Gpu::Get()->ReadFrame();
                     if (const double share = FlatShare(frame); share > kMostlyFlat) {
                       const std::string file =
                           fmt::format("{}/frame-{:04}-scene-{}.png", folder, frames, Scenes::ActiveIndex());
                       if (++flat <= 20) (void)Files::Write(file, frame.EncodePng());
                       fmt::print(stderr, "frame {} in scene {}: {:.0f} % one colour\n", frames, Scenes::ActiveIndex(),
                                  share * 100);
                     }
                     ++frames;
                     Platform::Get().quitRequested = !walk.Next();
                   }},
              Harlune::StartGame);
  fmt::print("{} frames, {} flat\n", frames, flat);
  return flat > 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "window_frames: {}\n", error.what());
  return 1;
}
