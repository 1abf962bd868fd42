#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 48000;

class Clip;
using ClipRef = std::shared_ptr<const Clip>;

struct ClipTags {
  std::string title, artist;
  std::int64_t milliseconds = 0;
};

// A sound, decoded into memory in the background. Its length is known at once.
class Clip {
 public:
  // None when the bytes are not Ogg Vorbis audio of a sensible length.
  static ClipRef FromBytes(std::string name, std::string bytes);
  // A baked file, whose length is known without opening it.
  static ClipRef FromFile(std::string name, const std::string& file, std::int64_t frames);
  // Left and right samples in turn, at 48 kHz.
  static ClipRef FromSamples(std::string name, const std::vector<std::int16_t>& stereo);
  static std::optional<std::vector<std::int16_t>> Decode(const std::string& bytes);
  static std::optional<ClipTags> ReadTags(const std::string& bytes);  // on any thread

  float Length() const { return static_cast<float>(static_cast<double>(frames) / rate); }  // seconds
  // The mixer's buffer; none until it is decoded, unless told to wait. Counts as a use.
  std::shared_ptr<const unsigned> Buffer(bool wait) const;

  // A long sound's samples go when it has been neither played since the last sweep nor asked for since the one
  // before, is not needed and is not playing; one that can be read again only, which is decoded again when it is used.
  // Says whether they went.
  bool Sweep(bool isNeeded) const;
  // Sweeps every sound decoded from bytes or a file, those of the resources and the downloaded ones alike. Says how
  // many gave up their samples.
  static int SweepAll(const std::function<bool(const Clip&)>& isNeeded);
  // Counts as a use, and decodes the sound again in the background when its samples were forgotten.
  void Use() const;

  std::string name;
  std::int64_t frames = 0;
  int rate = kSampleRate;

 private:
  static ClipRef Load(std::string name, std::int64_t frames, int rate, std::function<std::string()> read);
  void StartDecoding() const;
  void Keep(int sweeps) const;

  struct Data;
  std::shared_ptr<Data> m_data;
};

}  // namespace engine
