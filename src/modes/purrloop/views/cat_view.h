#pragma once

#include "modes/purrloop/stage/cat_audio_source.h"
#include "modes/purrloop/stage/cat_rest_animation.h"

namespace Harlune::Purrloop {

// Adds the child "Body", with the resting figure and its shadow, to a cat whose origin is between its feet.
CatRestAnimation& BuildRestingCat(Object& cat);
CatAudioSource& AddStemPlayer(Object& cat);

// One template for each rig below "Purrloop/Anims/", under the rig's path.
void RegisterDances();

}  // namespace Harlune::Purrloop
