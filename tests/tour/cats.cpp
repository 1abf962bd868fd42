// Contact sheets of the cats, their dances and the instruments' icons.

#include "engine/storage/resources.h"
#include "kit/layout.h"
#include "tour/tour.h"

namespace support {
namespace {

namespace kit = Harlune::kit;

// Keeps one sheet at a time: the previous one is found by its name and destroyed before the next
// is built under the same name.
Object& NewSheet() {
  if (Object* old = Tour::Find("Sheet")) old->Destroy();
  Object& sheet = kit::ScreenCanvas(Scenes::Root(), "Sheet", kit::kVideoOrder);
  kit::Cover(sheet, kit::kLilac);
  return sheet;
}

// Fills rows from the left, centred on x = 0 and going down from `top`. Index 5 in 4 columns of
// 262 by 365 from 600 is column 1 of row 1: x = (1 - 1.5) * 262 = -131 and y = 600 - 365 = 235.
kit::Place Cell(int index, int columns, Vec2 size, float top) {
  const Vec2 cell(index % columns, index / columns);
  return {.offset = {(cell.x - static_cast<float>(columns - 1) / 2) * size.x, top - cell.y * size.y}};
}

void ShowCats(Tour& tour, const std::string& name, const std::vector<kit::CatLook>& looks, float time) {
  Object& sheet = NewSheet();
  for (int index = 0; kit::CatLook look : looks) {
    look.scale = 0.68f;
    kit::Cat(sheet, look, Cell(index++, 4, {262, 365}, 600)).Play(look.animation, true, time);
  }
  tour.Step(0.1);
  tour.Shot(name);
}

void ShowDances(Tour& tour, const std::string& animation, float time) {
  std::vector<kit::CatLook> looks;
  for (const std::string& file : Resources::List("Purrloop/Anims/")) {
    // The rig is the file's name up to its first dot; a name without one is kept whole.
    looks.push_back({.rig = file.substr(0, file.find('.')), .animation = animation});
  }
  ShowCats(tour, animation, looks, time);
}

void ShowPoses(Tour& tour) {
  std::vector<kit::CatLook> looks;
  for (const char* pose : {"idle", "cheer", "wave", "sad", "1_chose", "2_idle", "3_vey_idle", "4_vey_battle"}) {
    // The size before the push picks the skin, which runs from 1 to 5 and starts over: the sixth
    // pose has skin 1 again, the eighth skin 3.
    looks.push_back({.skin = static_cast<int>(looks.size()) % 5 + 1, .animation = pose});
  }
  // This look keeps its default animation. With the eight poses above, the three rigs make 11
  // looks, or three rows of four.
  looks.push_back({.rig = "Rigs/dj_cat"});
  looks.push_back({.rig = "Rigs/dj_cat", .animation = "dance"});
  looks.push_back({.rig = "Rigs/speaker", .animation = "animation"});
  ShowCats(tour, "poses", looks, 0.3f);
}

void ShowIcons(Tour& tour) {
  Object& sheet = NewSheet();
  for (int index = 0; const std::string& file : Resources::List("Purrloop/Textures/Icons/")) {
    // Six to a row: the seventh icon starts the second row, at y = 830 - 185 = 645.
    kit::Picture(sheet, file.substr(0, file.find('.')), Cell(index++, 6, {175, 185}, 830));
  }
  tour.Step(0.1);
  tour.Shot("icons");
}

const bool kAdded = Tour::Add("cats", [](Tour& tour) {
  tour.Step(10);  // until the launch has settled on a scene
  ShowPoses(tour);
  ShowIcons(tour);
  ShowDances(tour, "idle", 0);
  // These three sheets share the name "dance"; the running number that Shot puts before the name
  // keeps their files apart.
  for (const float time : {2.4f, 4.2f, 7.2f}) ShowDances(tour, "dance", time);
  ShowDances(tour, "3_vey_idle", 0);
  ShowDances(tour, "4_vey_battle", 0.2f);
});

}  // namespace
}  // namespace support
