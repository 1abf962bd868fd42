#pragma once

#include "core/prelude.h"
#include "core/records/tween_config.h"

namespace Harlune::Purrloop {

struct ComboTutInfo {
  Vec2 maskSize{0};
  int minDiffInstrumentsBetweenTwoCombos = 0;

  RECORD_FIELDS(maskSize, minDiffInstrumentsBetweenTwoCombos)
};

// The mode's layout and timing. Lengths are world units but for the spotlights', which are canvas units.
struct PL_GameConfig {
  // None while the asset cannot be read; no stage is built then.
  static const PL_GameConfig* Instance();

  int numOfColumn = 1;
  Vec2 instrumentSlotSize{0};
  Vec3 slotInstrumentPosOffset{0};  // of the grid, from the board's centre
  int selectedSortingOrder = 0;     // of a dragged tile
  TweenConfig tweenScale;           // a tile is picked up
  TweenConfig tweenRelease;         // a tile flies home
  Vec3 selectedPositionOffset{0};   // a dragged tile rides above the finger
  Vec3 highLightPositionOffset{0};
  float controlBarActiveDuration = 0;
  // The combo preview.
  TweenConfig tweenFadeOff;
  TweenConfig tweenFadeOn;
  float delayPreviewOff = 0;
  // The tutorial.
  Vec2 draggingTutMaskSize{0};
  Vec2 draggingTutOffset{0};
  TweenConfig tweenDraggingTut;
  TweenConfig tweenFadeOutTut;
  Vec3 offsetStartDraggingTut{0};  // of the hand, from the tile
  Vec3 offsetEndDraggingTut{0};    // and from the cat
  ComboTutInfo comboTutInfo;

  RECORD_FIELDS(numOfColumn, instrumentSlotSize, slotInstrumentPosOffset, selectedSortingOrder, tweenScale,
                tweenRelease, selectedPositionOffset, highLightPositionOffset, controlBarActiveDuration, tweenFadeOff,
                tweenFadeOn, delayPreviewOff, draggingTutMaskSize, draggingTutOffset, tweenDraggingTut, tweenFadeOutTut,
                offsetStartDraggingTut, offsetEndDraggingTut, comboTutInfo)
};

}  // namespace Harlune::Purrloop
