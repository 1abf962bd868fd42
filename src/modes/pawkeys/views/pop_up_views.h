#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune::Pawkeys {

Template ContinuePopUpTemplate();
Template TipPopUpTemplate();
// A hand that keeps tapping. Its origin is its fingertip.
Object& BuildPointingHand(Object& parent);

}  // namespace Harlune::Pawkeys
