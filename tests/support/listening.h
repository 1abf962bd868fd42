#pragma once

#include "support/player.h"

namespace support {

// The mixed output while `play` runs, left and right in turn.
std::vector<float> Record(TestApp& app, const Action& play);
// That of the next seconds.
std::vector<float> Listen(TestApp& app, double seconds);
float Peak(const std::vector<float>& samples);

// The samples of an audio file of the resources.
std::vector<std::int16_t> Decoded(const std::string& file);
// Those of an instrument's stem, of whichever phase.
std::vector<std::int16_t> StemOf(const std::string& instrument);

}  // namespace support
