/*
 * Draws from two generators that live as long as the app, one for the rules and one for looks,
 * both set by a single seed.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/base/app_state.h"

namespace engine::Random {
namespace {

struct Streams {
  std::mt19937 rules, looks;
};

float Between(std::mt19937& stream, float min, float max) {
  // Dividing by the generator's largest value makes both ends possible results.
  return min + (max - min) * static_cast<float>(stream() / static_cast<double>(std::mt19937::max()));
}

}  // namespace

// The inverted bits give the second stream a different seed.
void Seed(std::uint32_t seed) { AppState<Streams>() = {std::mt19937(seed), std::mt19937(~seed)}; }

int Int(int min, int maxExclusive) {
  // An empty range draws nothing, so the stream does not advance.
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution(min, maxExclusive - 1)(AppState<Streams>().rules);
}

float Float(float min, float max) { return Between(AppState<Streams>().rules, min, max); }
float Cosmetic(float min, float max) { return Between(AppState<Streams>().looks, min, max); }

std::vector<int> Indices(int size, int wanted) {
  // A negative size counts as 0. Indices(3, 5) gives the three numbers 0 to 2 in a random order.
  std::vector<int> pool(static_cast<std::size_t>(std::max(size, 0))), drawn;
  std::iota(pool.begin(), pool.end(), 0);
  while (!pool.empty() && std::ssize(drawn) < wanted) drawn.push_back(Take(pool));
  return drawn;
}

}  // namespace engine::Random
