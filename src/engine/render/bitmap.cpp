#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The source pixels that one reduced pixel covers along an axis, each with its share.
struct Span {
  int first;
  std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans;
  const double width = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * width, end = std::min<double>(start + width, from);
    Span& span = spans.emplace_back(Span{static_cast<int>(start), {}});
    for (double pixel = span.first; pixel < end; ++pixel) {
      span.weights.push_back(static_cast<float>((std::min(pixel + 1, end) - std::max(pixel, start)) / width));
    }
  }
  return spans;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  StartCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // At most two copies of the pixels at a time: a large picture is many megabytes, and several decode at once.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;
  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4, bitmap.At(0, y));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  StartCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string png(rgba.size() * 2 + 4096, '\0');  // room for a picture that does not compress
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  png.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return png;
}

void Bitmap::Premultiply() {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
  }
}

bool Bitmap::IsOpaque() const {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

Bitmap Bitmap::Reduced(float factor) const {
  if (factor >= 1) return *this;
  const auto reduce = [factor](int length) { return std::max(1, static_cast<int>(std::lround(length * factor))); };
  Bitmap reduced({reduce(size.x), reduce(size.y)});
  const std::vector<Span> columns = Spans(size.x, reduced.size.x), rows = Spans(size.y, reduced.size.y);
  std::vector<float> line(static_cast<std::size_t>(size.x) * 4);
  for (int y = 0; y < reduced.size.y; ++y) {
    std::ranges::fill(line, 0.0f);
    int sourceY = rows[y].first;
    for (const float weight : rows[y].weights) {
      const std::uint8_t* source = At(0, sourceY++);
      for (std::size_t i = 0; i < line.size(); ++i) line[i] += static_cast<float>(source[i]) * weight;
    }
    for (int x = 0; x < reduced.size.x; ++x) {
      float sum[4] = {0.5f, 0.5f, 0.5f, 0.5f};
      const float* source = &line[static_cast<std::size_t>(columns[x].first) * 4];
      for (const float weight : columns[x].weights) {
        for (float& channel : sum) channel += *source++ * weight;
      }
      for (int c = 0; c < 4; ++c) reduced.At(x, y)[c] = static_cast<std::uint8_t>(sum[c]);
    }
  }
  return reduced;
}

}  // namespace engine
