#pragma once

#include "kit/layout.h"

namespace Harlune::kit {

struct Dialog {
  Object& panel;
  Text& title;
};

// A panel in the middle of its parent, with a heading and a cat that looks over its top edge.
Dialog CatDialog(Object& parent, std::string title, Vec2 size, const CatLook& cat = {});

}  // namespace Harlune::kit
