/*
 * A press goes out through OnTouchOutSide, with null when nothing was hit, before the cat under it
 * gets OnButtonBody.
 */
#include "modes/purrloop/mouse_input_controller.h"

#include "modes/purrloop/cat_controller.h"

namespace Harlune::Purrloop {

void MouseInputController::OnUpdate() {
  if (!Input::PointerWentDown() || isPointerOverUI()) return;
  Collider* hit = GetColliderHitted(WorldMousePosition(Input::PointerPosition()));
  (*OnTouchOutSide)(hit);
  if (auto* cat = hit ? hit->GetObject().Get<CatController>() : nullptr) cat->OnButtonBody();
}

}  // namespace Harlune::Purrloop
