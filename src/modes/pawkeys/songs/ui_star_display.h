/*
 * Shows a star count by swapping sprites, either for a given number or for a song's count in the
 * profile.
 */
#pragma once

#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"

namespace Harlune::Pawkeys {

// Three stars, each lit or grey.
class UIStarDisplay : public Component {
 public:
  UIStarDisplay(SpriteRef gray, SpriteRef lit, std::vector<Image*> images)
      : spriteStarGray(std::move(gray)), spriteStar(std::move(lit)), imgStar(std::move(images)) {}

  void DisplayStar(int numStar) {
    // A count of 2 lights the first two images; 0 greys them all, and a count beyond the images
    // lights them all.
    for (int i = 0; Image * image : imgStar) image->sprite = i++ < numStar ? spriteStar : spriteStarGray;
  }
  void DisplaySongStar(int songID) { DisplayStar(ProfileManager::Instance().Music_GetStarTaked(songID)); }

 private:
  SpriteRef spriteStarGray, spriteStar;
  std::vector<Image*> imgStar;
};

}  // namespace Harlune::Pawkeys
