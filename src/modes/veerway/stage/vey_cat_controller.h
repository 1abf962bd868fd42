#pragma once

#include "engine/base/signal.h"
#include "modes/purrloop/stage/cat_rest_animation.h"
#include "modes/veerway/stage/band_member.h"

namespace Harlune::Veerway {

// A cat of the player's band, or the one that presents the options.
class Vey_CatController : public BandMember {
 public:
  Vey_CatController(Purrloop::CatRestAnimation& catRestAnim, Purrloop::CatAudioSource& catAudio)
      : BandMember(catAudio), m_catRestAnim(catRestAnim) {}

  void Init(Purrloop::CatManager& catManager, int indexSkin);
  void OnSelect(bool isSelected);
  // The instrument's dance appears at `stagePos`, in the world, and jumps onto this cat.
  void AddInstrument(const Purrloop::InstrumentData& instrumentData, Vec3 stagePos, Action onAddInstrumentCompleted);
  // Joins the loop clock, unless it already has.
  void PlaySound();

  float MusicTimeline() const { return m_catAudio.SoundTimeline(); }  // seconds

 private:
  Purrloop::CatRestAnimation& m_catRestAnim;
};

}  // namespace Harlune::Veerway
