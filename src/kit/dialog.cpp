#include "kit/dialog.h"

namespace Harlune::kit {

Dialog CatDialog(Object& parent, std::string title, Vec2 size, const CatLook& cat) {
  Object& card = Group(parent, "Dialog", {.offset = {0, -90}, .size = size});
  Cat(card, cat, {.anchor = Anchor::Top, .offset = {0, -125 * cat.scale}});
  Object& panel = Panel(card, kFill);
  return {panel, Label(panel, std::move(title), {.anchor = Anchor::TopBand, .offset = {0, -105}, .size = {-220, 100}},
                       kHeading)};
}

}  // namespace Harlune::kit
