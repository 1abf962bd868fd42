/*
 * Assembles dialogs from the shared controls and hands back references to the parts a screen has
 * to fill, connect or show. CatDialog puts cat and panel on one card, so the panel's parent is the
 * object to animate; PopUpDialog and ContinueDialog depend on that to make both grow together.
 */
#include "kit/dialog.h"

#include "kit/effects.h"

namespace Harlune::kit {
namespace {
constexpr float kPopSeconds = 0.28f;
}

Dialog CatDialog(Object& parent, std::string title, Vec2 size, const CatLook& cat) {
  Object& card = Group(parent, "Dialog", {.offset = {0, -90}, .size = size});
  Cat(card, cat, {.anchor = Anchor::Top, .offset = {0, -125 * cat.scale}});
  Object& panel = Panel(card, kFill);
  return {panel, Label(panel, std::move(title), {.anchor = Anchor::TopBand, .offset = {0, -105}, .size = {-220, 100}},
                       kHeading)};
}

Dialog PopUpDialog(Object& root, std::string title, Vec2 size, const CatLook& cat) {
  // The cover hangs on the root and not on the card, so it lies behind the dialog and does not
  // grow with it.
  Cover(root);
  const Dialog dialog = CatDialog(root, std::move(title), size, cat);
  PopIn(*dialog.panel.Parent(), kPopSeconds);
  return dialog;
}

std::vector<Object*> ResultStars(Object& panel) {
  const Stars stars = StarRow(Group(panel, "Run", {.anchor = Anchor::Top, .offset = {0, -295}}), {}, 180, 3, true);
  // The emitter is a child of the hidden star, so it plays when the star is shown.
  for (Object* star : stars.won) Emit(star->AddChild("Sparkles"), Sparkles());
  return stars.won;
}

ResultButtons ResultBar(Object& panel, const std::string& list, const std::string& next) {
  const auto small = [](Object& parent, const std::string& name, const char* icon, float x) -> engine::Button& {
    return IconButton(parent, name, icon, {.offset = {x, 0}, .size = Vec2(124)});
  };
  const auto large = [](Object& parent, const std::string& name) -> engine::Button& {
    auto& button = Button(parent, name, {.offset = {215, 0}, .size = {430, 150}});
    Pulse(button.GetObject(), 1.04f);
    return button;
  };
  Object& bar = Group(panel, "Buttons", {.anchor = Anchor::Bottom, .offset = {0, 135}});
  // The two groups overlap and both start shown, so the caller has to hide one. In each, the small
  // button spans -152 to -28 and the large one 0 to 430.
  Object& win = Group(bar, "Win");
  Object& lose = Group(bar, "Lose");
  return {.bar = bar,
          .home = small(bar, "Home", "UI/home", -370),
          .list = small(bar, list, "UI/list", -230),
          .buttonWin = win,
          .buttonLose = lose,
          .winReplay = small(win, "Replay", "UI/replay", -90),
          .winNext = large(win, next),
          .loseReplay = large(lose, "Replay"),
          .loseNext = small(lose, next, "UI/next", -90)};
}

ContinueOffer ContinueDialog(Object& root, float spare) {
  // The contents hang from the panel's top, so spare only adds room at the bottom: the button ends
  // 772.5 below the top, which leaves 77.5 plus spare.
  Object& panel = CatDialog(root, "Keep going?", {820, 850 + spare}, {.skin = 1, .animation = "sad"}).panel;
  PopIn(*panel.Parent(), kPopSeconds);
  Object& clock = Group(panel, "Clock", {.anchor = Anchor::Top, .offset = {0, -370}});
  Picture(clock, "UI/circle", {.size = Vec2(300)}, kLilac);
  Image& ring = ProgressRing(clock, {.size = Vec2(350)}, kPink);
  auto& accept = Button(panel, "Continue", {.anchor = Anchor::Top, .offset = {0, -685}, .size = {620, 175}},
                        {.color = kMint, .icon = "UI/video", .textSize = 74});
  Pulse(accept.GetObject(), 1.04f);
  return {panel, clock, ring, accept};
}

}  // namespace Harlune::kit
