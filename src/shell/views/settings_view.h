/*
 * Declares the builder that fills a given root with the settings popup.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

void BuildSettingsPopUp(Object& root);

}  // namespace Harlune
