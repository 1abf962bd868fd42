#include "modes/whiskspin/views/continue_view.h"

#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/whiskspin/ui_pop_up_continue.h"

namespace Harlune::Whiskspin {

using kit::Anchor;

void BuildContinuePopUp(Object& root) {
  kit::Cover(root);
  Object& panel = kit::CatDialog(root, "Keep going?", {820, 1000}, {.skin = 1, .animation = "sad"}).panel;
  kit::PopIn(*panel.Parent(), 0.3f);

  Object& clock = kit::Group(panel, "Clock", {.anchor = Anchor::Top, .offset = {0, -370}});
  kit::Picture(clock, "UI/circle", {.size = Vec2(300)}, kit::kLilac);
  Image& ring = kit::ProgressRing(clock, {.size = Vec2(350)}, kit::kPink);
  Text& seconds = kit::Label(clock, "", {}, kit::Sized(kit::kTitle, 190));

  Button& accept = kit::Button(panel, "Continue", {.anchor = Anchor::Bottom, .offset = {0, 315}, .size = {620, 175}},
                               {.color = kit::kMint, .icon = "UI/video", .textSize = 74});
  kit::Pulse(accept.GetObject(), 1.04f);
  Button& decline = kit::Button(panel, "No thanks", {.anchor = Anchor::Bottom, .offset = {0, 130}, .size = {420, 125}},
                                {.color = kit::kMuted, .textSize = 52});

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
