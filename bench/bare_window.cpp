// The least that an SDL program can do: what the game's start-up, memory and frames are measured against.
// usage: bare_window [WxH FRAMES]   With a size, it goes on to draw that many frames and prints the median in ms.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  int width = 540, height = 960, frames = 0;
  if (argc == 3 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || std::sscanf(argv[2], "%d", &frames) != 1))
    return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("frame");
  std::fflush(stdout);

  // As the game draws a frame: clear, present, and wait until the picture is done.
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i), 128, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    times.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 /
                    static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  if (!times.empty()) {
    std::ranges::nth_element(times, times.begin() + static_cast<long>(times.size() / 2));
    std::printf("%.4f\n", times[times.size() / 2]);
  }
  SDL_Quit();
}
