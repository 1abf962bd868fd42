#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/gpu.h"

namespace engine {

// A window with its GPU. Throws when there is no display to open it on.
class Display {
 public:
  // Without a size it is 9:16 and fits the desktop. An offscreen one needs no display.
  Display(const std::string& title, std::optional<Int2> size, bool offscreen);
  ~Display();

  Gpu& GetGpu() { return *m_gpu; }
  Int2 FrameSize() const { return m_frameSize; }  // pixels, which on a high-DPI screen are more than points
  int RefreshRate() const;
  void SetIcon(const Bitmap& icon) const;
  // Restores the window and brings it to the front, as far as the desktop lets it.
  void Raise() const;

 private:
  SDL_Window* m_window = nullptr;
  Int2 m_frameSize{0};
  std::unique_ptr<Gpu> m_gpu;
};

}  // namespace engine
