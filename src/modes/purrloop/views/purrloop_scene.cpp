#include "modes/purrloop/views/purrloop_scene.h"

#include "modes/purrloop/views/cat_view.h"

namespace Harlune::Purrloop {

void RegisterPurrloop() { RegisterDances(); }

}  // namespace Harlune::Purrloop
