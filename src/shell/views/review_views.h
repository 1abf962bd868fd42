/*
 * Builders for the rating popup and the update popup.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

void BuildRateUsPopUp(Object& root);
void BuildUpdatePopUp(Object& root);

}  // namespace Harlune
