/*
 * Turns a text into a 64-bit number, from which the map picks the slot where a search starts.
 * Equal texts must hash alike while the process lives, so the key is drawn once, at the first
 * call, and never changes; another run draws another key, so hashes must not be stored.
 */
#include "engine/storage/indexed_map.h"

#include <bit>
#include <random>

namespace engine {
namespace {

struct Key {
  std::uint64_t k0, k1;
};

Key RandomKey() {
  std::random_device device;
  const auto word = [&] { return std::uint64_t(device()) << 32 | device(); };
  return {word(), word()};
}

}  // namespace

// SipHash-2-4.
std::uint64_t KeyedHash(std::string_view text) {
  static const Key key = RandomKey();
  std::uint64_t v0 = key.k0 ^ 0x736f6d6570736575, v1 = key.k1 ^ 0x646f72616e646f6d;
  std::uint64_t v2 = key.k0 ^ 0x6c7967656e657261, v3 = key.k1 ^ 0x7465646279746573;
  const auto rounds = [&](int count) {
    for (int i = 0; i < count; ++i) {
      v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
      v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
      v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
      v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    }
  };
  const auto absorb = [&](std::uint64_t word) {
    v3 ^= word;
    rounds(2);
    v0 ^= word;
  };
  const auto byte = [&](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(text[i])); };
  const std::size_t whole = text.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    std::uint64_t word = 0;
    for (std::size_t b = 8; b-- > 0;) word = word << 8 | byte(i + b);  // little-endian
    absorb(word);
  }
  // The top byte takes the length modulo 256 and the 0 to 7 bytes left over fill the lower ones,
  // so they never overlap: a text of 10 bytes leaves two, at bits 0 to 15.
  std::uint64_t last = std::uint64_t(text.size()) << 56;
  for (std::size_t i = whole; i < text.size(); ++i) last |= byte(i) << (8 * (i - whole));
  absorb(last);
  v2 ^= 0xff;
  rounds(4);
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace engine
