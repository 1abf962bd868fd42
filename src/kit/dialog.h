#pragma once

#include "kit/controls.h"

namespace Harlune::kit {

struct Dialog {
  Object& panel;
  Text& title;
};

// A panel in the middle of its parent, with a heading and a cat that looks over its top edge.
Dialog CatDialog(Object& parent, std::string title, Vec2 size, const CatLook& cat = {});
// The same as a whole popup: it pops in over a dimmed screen.
Dialog PopUpDialog(Object& root, std::string title, Vec2 size, const CatLook& cat = {});

// The stars at the top of a result's panel. Each sparkles when it is shown.
std::vector<Object*> ResultStars(Object& panel);

// The foot of a result's panel. The large button leads on after a win, and back into the music after a loss.
struct ResultButtons {
  Object& bar;
  engine::Button &home, &list;
  Object &buttonWin, &buttonLose;  // show one of these groups
  engine::Button &winReplay, &winNext, &loseReplay, &loseNext;
};
// The names are those of the buttons that open the list and lead on.
ResultButtons ResultBar(Object& panel, const std::string& list, const std::string& next);

// The offer to go on after a miss, for a video.
struct ContinueOffer {
  Object& panel;
  Object& clock;  // the middle of the ring
  Image& ring;
  engine::Button& accept;
};
// `spare` is the height left free below its button. It dims nothing.
ContinueOffer ContinueDialog(Object& root, float spare = 0);

}  // namespace Harlune::kit
