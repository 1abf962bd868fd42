#pragma once

#include "score.h"
#include "sound.h"

namespace bake {

// Plays a tune on the sound bank, with its tail. Each channel is brought to its own loudness before they are mixed.
Sound Perform(const Tune& tune, const Score& score);

}  // namespace bake
