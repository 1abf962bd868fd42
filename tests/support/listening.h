#pragma once

#include "support/player.h"

namespace support {

// The mixed output while `play` runs, left and right in turn.
std::vector<float> Record(TestApp& app, const Action& play);
// That of the next seconds.
std::vector<float> Listen(TestApp& app, double seconds);
float Peak(const std::vector<float>& samples);

// What a stretch of a recording plays of a clip.
struct Heard {
  double clipTime = 0;  // seconds into the clip at the start of the stretch
  double foreign = 1;   // the share of the stretch that is not the clip: 0 when it is nothing else
};
// Looks for the stretch of `seconds` from `from` (seconds of the recording) within a second of `near` in the clip:
// first by where their notes start, to the millisecond, then to the sample.
Heard HeardIn(const std::vector<float>& recorded, double from, double seconds, const std::vector<std::int16_t>& clip,
              double near);

// The samples of an audio file of the resources.
std::vector<std::int16_t> Decoded(const std::string& file);
// Those of an instrument's stem, of whichever phase.
std::vector<std::int16_t> StemOf(const std::string& instrument);

}  // namespace support
