#include "engine/host/display.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

Int2 SizeForDesktop() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int step = std::max(20, std::min(desktop.h * 9 / 10 / 16, desktop.w / 9));
  return {step * 9, step * 16};
}

// SDL's drivers without those that draw into memory, where nobody would see the game.
std::string VisibleDrivers() {
  // Wayland's library complains aloud when it has nowhere to look for a socket.
  const bool mayHaveWayland =
      SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET");
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev" || (name == "wayland" && !mayHaveWayland)) continue;
    drivers += (drivers.empty() ? "" : ",") + name;
  }
  return drivers;
}

}  // namespace

Display::Display(const std::string& title, std::optional<Int2> size, bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());  // SDL_VIDEODRIVER overrides it
  // Mouse and touch are told apart here, so neither should pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // What the renderer asks for, set before the window so that it need not make the window again.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const Int2 points = size ? *size : SizeForDesktop();
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_GetWindowSizeInPixels(m_window, &m_frameSize.x, &m_frameSize.y);
  m_gpu = std::make_unique<Gpu>(m_window, m_frameSize);
}

Display::~Display() {
  m_gpu.reset();
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Display::SetIcon(const Bitmap& icon) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.size.x,
                                                            icon.size.y, 32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_window, surface);
  SDL_FreeSurface(surface);
}

void Display::Raise() const {
  if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(m_window);
  SDL_RaiseWindow(m_window);
}

}  // namespace engine
