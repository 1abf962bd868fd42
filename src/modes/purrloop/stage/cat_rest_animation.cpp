#include "modes/purrloop/stage/cat_rest_animation.h"

#include "engine/base/random.h"

namespace Harlune::Purrloop {

void CatRestAnimation::Init(int indexSkin) {
  SetActive(true);
  PlaySleepState();
  SetSkin(SKIN_NAME + std::to_string(indexSkin % TOTAL_SKIN + 1));
}

// From a random point, so that the cats do not breathe in unison.
void CatRestAnimation::PlaySleepState() { m_anim.Play(SLEEP_STATE, true, Random::Cosmetic(0, SLEEP_DURATION)); }

}  // namespace Harlune::Purrloop
