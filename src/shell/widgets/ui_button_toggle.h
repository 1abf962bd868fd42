#pragma once

#include "engine/scene/component.h"

namespace Harlune {

// Marks a button as one that switches something; it has no behaviour.
class UI_ButtonToggle : public engine::Component {};

}  // namespace Harlune
