#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "kit/layout.h"

// The pieces of a screen that are pressed or show a value. A button's object is named as a player would call it.
namespace Harlune::kit {

struct ButtonLook {
  Color color = kPink;
  std::string icon;  // in front of the label
  float textSize = 60;
};

// A chunky button that sinks when pressed and has nothing on it yet: put things on its Face.
engine::Button& BlankButton(Object& parent, std::string name, const Place& place, Color color, float radius = 44);
Object& Face(const engine::Button& button);
// Labelled with its name; 520 x 150 unless sized.
engine::Button& Button(Object& parent, const std::string& name, Place place, const ButtonLook& look = {});
// Round; 132 across unless sized.
engine::Button& IconButton(Object& parent, std::string name, const std::string& icon, Place place,
                           Color color = kGrape);
// The cross on a panel's top right corner, named "Close".
engine::Button& CloseButton(Object& panel);
// The cog on its top left corner, named "Settings".
engine::Button& SettingsButton(Object& panel);
// Makes an object of scale 1 a button that shrinks a little when pressed.
engine::Button& Pressable(Object& object);
// A white box to type in, which shows the hint while it is empty.
TextField& InputField(Object& parent, std::string name, const Place& place, std::string hint, const TextStyle& style);

// The fill is a rounded bar; the image's parent is the track.
Image& ProgressBar(Object& parent, const Place& place, Color color = kMint);
// A ring that fills clockwise; the image's parent is the track.
Image& ProgressRing(Object& parent, const Place& place, Color color = kMint, Color track = kInk);

struct Stars {
  Object* row;
  std::vector<Image*> empty;  // always drawn
  std::vector<Object*> won;   // hidden at first; each lies over its empty star and pops in when shown
};
// Side by side; with `arched` the middle ones are larger and higher, as on a result.
Stars StarRow(Object& parent, const Place& place, float starSize, int count = 3, bool arched = false);
// On a progress bar, at those fractions of it. Each star's parent is anchored to the bar's left end.
Stars StarsAlong(const Image& bar, const std::vector<float>& fractions, float starSize = 96);

// The rounded plate of a list's row, filling `row` but for a gap to its neighbours.
Image& ListRow(Object& row, Color color = kLilac);

struct Preview {
  engine::Button& button;
  Image& disk;
  Object& playing;  // the badge to show while the preview is heard; the disk turns as long as it shows
  Object& pausing;  // the badge to show otherwise
};
// A row's "Listen" button: a disk with a badge on its rim.
Preview PreviewButton(Object& row, const std::string& disk, const Place& place);

}  // namespace Harlune::kit
