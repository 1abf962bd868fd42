#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

// The rooftop of phase 1 and the garden of phase 2, for every mode that plays on them. Lengths are world units.
namespace Harlune::Purrloop {

// Sorting orders behind the cats and tiles, which are at 0.
inline constexpr int kSceneryOrder = -100;
inline constexpr int kShadowOrder = -40;
inline constexpr int kBoardOrder = -20;

struct Scenery {
  // 16 x 13.92, of which 9:20 shows the middle 8.64. Seen from the cats' parent, the floor is free on every screen
  // between y = -3 and y = -6.4. The top 4 are sky, for the HUD.
  Object& stage;
  // 5.6 high and as wide as the screen. It covers the stage's lower edge.
  SpriteRenderer& board;
};

// Adds both, for FitStage to place.
Scenery BuildScenery(Object& parent, int phase);
// Stands still until RunSpeaker starts it, and then thumps at the phase's tempo. Its position is its foot.
Skeleton& BuildSpeaker(Object& parent, std::string name, int phase, Vec2 position, float scale = 1);
// The beam of light for a CatManager; hidden.
Object& BuildHighlight(Object& parent, float scale = 1);

// A padlock and a video mark, for opposite corners of a tile that is 1.8 across.
void AddLockBadges(Object& tile, int sortingOrder);

// Which of its instruments' icons a stage shows.
struct StageIcons {
  bool active = true, inactive = true, locked = true;
};
// For a scene's preload list: the scenery, cats, icons and dances of a phase, but not its stems.
std::vector<std::string> StageResources(int phase, StageIcons icons = {});
// Of those, what a phase's band needs away from its stage, as a rival or in an offer: its data and dances.
std::vector<std::string> BandResources(int phase);
// Of those, the phase's backdrop and board, which are the largest: 11 MiB at 1080x1920.
std::vector<std::string> BackdropResources(int phase);

}  // namespace Harlune::Purrloop
