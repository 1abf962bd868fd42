#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// Hands the house ads to the local ad services.
void RegisterAds();
// For the first scene: the managers that nothing else asks for, which are attribution and the native ad loaders.
void AddAdManagers(Object& root);

}  // namespace Harlune
