/*
 * Declares the builders that fill a root with popup contents.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune::Veerway {

void BuildPhaseList(Object& root);
void BuildEndPopUp(Object& root, bool isWin);

}  // namespace Harlune::Veerway
