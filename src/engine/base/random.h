#pragma once

#include <cstdint>
#include <vector>

// The game's random numbers; the same seed gives the same run.
namespace engine::Random {

void Seed(std::uint32_t seed);
int Int(int min, int maxExclusive);  // `min` when the range is empty
float Float(float min = 0, float max = 1);
// For sparkle and the like: a stream of its own, so that looks never change what the rules draw.
float Cosmetic(float min = 0, float max = 1);

// Removes one item of a list that is not empty, each with the same chance.
template <class T>
T Take(std::vector<T>& items) {
  const auto chosen = items.begin() + Int(0, static_cast<int>(items.size()));
  T item = std::move(*chosen);
  items.erase(chosen);
  return item;
}

// `wanted` different numbers from [0, size) in the order drawn, or all of them if there are fewer.
std::vector<int> Indices(int size, int wanted);

}  // namespace engine::Random
