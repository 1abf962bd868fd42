#pragma once

#include "modes/purrloop/stage/cat_audio_source.h"
#include "modes/purrloop/stage/cat_rest_animation.h"

namespace Harlune::Purrloop {

// Adds the child "Body", with the resting figure and its shadow, to a cat whose origin is between its feet.
CatRestAnimation& BuildRestingCat(Object& cat);
CatAudioSource& AddStemPlayer(Object& cat);

// Makes the object the shadow at a cat's feet.
void BuildShadow(Object& root);

// Registers the template `folder` + instrument for each dance of the phase. `addComponent` is given the new figure,
// whose animations are "idle" and "dance".
void RegisterDances(int phase, const std::string& folder, const std::function<void(Skeleton&)>& addComponent);
// The folder of the phase's dance rigs, each named after its instrument.
std::string DanceFolder(const std::string& phaseId);

}  // namespace Harlune::Purrloop
