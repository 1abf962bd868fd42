#pragma once

#include "support/player.h"

// For tests that meet a rewarded video. To script the service itself, see services::LocalMediation::Get().script.
namespace support {

inline constexpr const char* kVideo = "Rewarded video";  // the clip's object
// The one file that a video loads, in the background while it shows, and lets go when it ends.
inline constexpr const char* kVideoFloor = "Ads/dance_floor.png";

// Call one of these after the touch that asks for a video. They return once its outcome has reached the game, and
// throw when no video opens.
void WatchVideo(TestApp& app);
void RefuseVideo(TestApp& app);  // closes it early

// Loads fail from now on. Call it before the ad service starts, as in a Player's `prepare`.
void OfferNoVideos();

}  // namespace support
