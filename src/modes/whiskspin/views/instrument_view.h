#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune::Whiskspin {

// A pad with its two rings, which turns into a spinning record once it has been touched.
void BuildInstrument(Object& root);

}  // namespace Harlune::Whiskspin
