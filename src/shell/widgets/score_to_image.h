#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/ui/image.h"

namespace Harlune {

// Shows a number with one image for each digit.
class ScoreToImage : public Component {
 public:
  ScoreToImage(std::array<SpriteRef, 10> sprites, std::vector<Image*> images)
      : spriteNumber(std::move(sprites)), imgNumber(std::move(images)) {}

  // Below 0 it shows 0, and all nines for a score that is too long.
  void DisplayScore(int score);

  std::array<SpriteRef, 10> spriteNumber;  // by digit
  std::vector<Image*> imgNumber;           // left to right
};

// One with the game's own digits, set from the left end of a row that is `places` digits wide.
ScoreToImage& BuildScoreToImage(Object& parent, int places);

}  // namespace Harlune
