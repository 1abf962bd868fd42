#include "shell/views/splash_view.h"

#include "kit/controls.h"
#include "kit/effects.h"

namespace Harlune {

using kit::Anchor;

void BuildSplashScene(Object& root) {
  Object& canvas = kit::ScreenCanvas(root, "Splash");
  kit::Label(canvas, "Purrloop", {.offset = {0, 520}}, kit::Sized(kit::kTitle, 190));
  kit::Cat(canvas, {.animation = "cheer", .scale = 1.5f}, {.offset = {0, -300}});
  kit::ProgressBar(canvas, {.anchor = Anchor::Bottom, .offset = {0, 300}, .size = {760, 56}});
}

}  // namespace Harlune
