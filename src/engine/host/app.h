#pragma once

#include <future>
#include <mutex>

#include "engine/host/platform.h"
#include "engine/render/gpu.h"

namespace engine {

// The running game: one at a time, driven frame by frame by a host. Everything app-wide ends with it.
class App {
 public:
  // Throws when the resources are missing.
  App(Platform platform, std::uint32_t seed);
  App(const App&) = delete;
  // Quits: every component is told, and every write is finished.
  ~App();

  // Runs a frame's logic, `wallDelta` seconds after the last. While paused only real time passes.
  void Update(double wallDelta);
  // Needs a GPU. The result is valid until the next update.
  const DrawList& Paint();
  void SetPaused(bool paused);
  bool IsPaused() const { return m_paused; }

 private:
  void ReturnFreedMemory();

  DrawList m_drawList;
  bool m_paused = false;
  bool m_builtScene = false;
  struct Returning {
    std::mutex mutex;
    bool isAsked = false, isRunning = false;
    std::future<void> done;
  };
  Returning m_returning;
};

}  // namespace engine
