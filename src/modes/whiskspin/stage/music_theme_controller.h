/*
 * Declares the component that holds a phase's stage objects and fits them to the camera. It owns
 * none of them, so they have to outlive it.
 */
#pragma once

#include "engine/anim/skeleton.h"
#include "modes/purrloop/stage/stage_fit.h"

namespace Harlune::Whiskspin {

// A phase's stage: its fit to the screen, and its speakers.
class MusicThemeController : public Component {
 public:
  static constexpr float BG_STAGE_BOUNDSIZEY = Purrloop::kStageHeight;

  struct View {
    Object& stageTrans;
    SpriteRenderer& instrumentSlotBG;
    Object& catContent;
    Object& instrumentContent;
    std::vector<Skeleton*> speakerAnims;
  };

  explicit MusicThemeController(View view);

  // Does nothing beyond the fit, so a later change of camera needs only
  // ScaleContentsFitWithScreen.
  void Init(const Camera& mainCam) { ScaleContentsFitWithScreen(mainCam); }
  void ScaleContentsFitWithScreen(const Camera& mainCam);
  void PlaySpeakerAnims();
  // The member is a reference, so even a const controller hands out an object that can be changed.
  Object& InstrumentContent() const { return m_instrumentContent; }

 private:
  Object& m_stageTrans;
  SpriteRenderer& m_instrumentSlotBG;
  Object& m_catContent;
  Object& m_instrumentContent;
  std::vector<Skeleton*> m_speakerAnims;
};

}  // namespace Harlune::Whiskspin
