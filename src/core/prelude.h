#pragma once

#include "engine/base/app_state.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

// The game's code names the engine's types without their namespace.
namespace Harlune {
using namespace engine;
}
