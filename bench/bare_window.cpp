// The least that an SDL program can do: what the game's start-up, memory and frames are measured against.
// usage: bare_window [WxH FRAMES]   With a size, it goes on to draw that many frames and prints, in ms, the median
// frame's wall time and its main thread's time on a CPU, and the whole process's CPU time per frame, its driver's
// threads included.

#include <SDL.h>
#include <time.h>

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
  const auto cpu = [](clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
  };
  std::vector<double> walls, cpus;
  const double processStart = cpu(CLOCK_PROCESS_CPUTIME_ID);
  for (int i = 0; i < frames; ++i) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double cpuStart = cpu(CLOCK_THREAD_CPUTIME_ID);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i), 128, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    cpus.push_back(cpu(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    walls.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 /
                    static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  if (frames > 0) {
    const auto median = [](std::vector<double> values) {
      std::ranges::nth_element(values, values.begin() + static_cast<long>(values.size() / 2));
      return values[values.size() / 2];
    };
    std::printf("%.4f %.4f %.4f\n", median(walls), median(cpus),
                (cpu(CLOCK_PROCESS_CPUTIME_ID) - processStart) / frames);
  }
  SDL_Quit();
}
