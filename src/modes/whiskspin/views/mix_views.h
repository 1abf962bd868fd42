#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

// The popups that list mixes.
namespace Harlune::Whiskspin {

void BuildListPopUp(Object& root);
void BuildResultPopUp(Object& root);

}  // namespace Harlune::Whiskspin
