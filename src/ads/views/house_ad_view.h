#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// The game's own ads: a five-second clip for rewarded videos and a short card for app-open ads.
void BuildHouseAds(Object& root);

}  // namespace Harlune
