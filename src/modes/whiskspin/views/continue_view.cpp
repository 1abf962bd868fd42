/*
 * Builds the popup that offers to go on: a dialog with a clock and ring, an accept button and one
 * to decline. The widgets go to UI_PopUp_Continue by reference, and the two buttons are then wired
 * to it, so it has to be added before them.
 */
#include "modes/whiskspin/views/continue_view.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "modes/whiskspin/ui_pop_up_continue.h"

namespace Harlune::Whiskspin {

using kit::Anchor;

void BuildContinuePopUp(Object& root) {
  kit::Cover(root);
  const auto [panel, clock, ring, accept] = kit::ContinueDialog(root, 150);
  Text& seconds = kit::Label(clock, "", {}, kit::Sized(kit::kTitle, 190));
  Button& decline = kit::Button(panel, "No thanks", {.anchor = Anchor::Bottom, .offset = {0, 130}, .size = {420, 125}},
                                {.color = kit::kMuted, .textSize = 52});

  // The cooldown time is not set here, so View's default of 3 seconds applies.
  auto& popUp = root.Add<UI_PopUp_Continue>(UI_PopUp_Continue::View{
      .txtCooldown = seconds,
      .imgCooldown = ring,
      .noThanksBtn = decline.GetObject(),
      .tweenScaleNothanks = {.endValue = 1, .duration = 0.3f, .ease = Ease::OutBack},
  });
  accept.OnClick(popUp, &UI_PopUp_Continue::OnButtonContinue);
  decline.OnClick(popUp, &UI_PopUp_Continue::OnButtonNoThanks);
}

}  // namespace Harlune::Whiskspin
