#pragma once

#include "core/prelude.h"
#include "engine/storage/record.h"

namespace Harlune::Whiskspin {

struct DJ_GameConfig {
  // None for as long as the asset is missing.
  static const DJ_GameConfig* Instance();

  // The lead-in of every entry.
  float TotalPrepareInstrumentTime() const { return waitingDuration + touchDuration; }

  int numOfColumn = 1;
  Vec2 instrumentSlotSize{0};
  Vec3 slotInstrumentPosOffset{0};
  float minSlotScale = 1;   // of the front row of cats
  float slotDepthRate = 1;  // from each row to the next
  // Seconds.
  float waitingDuration = 0;
  float touchDuration = 0;
  float offsetTouch = 0;  // a touch window closes this long after its instrument joins
  // Canvas units.
  Vec2 touchingTutMaskSize{0};
  Vec2 touchingTutOffset{0};

  RECORD_FIELDS(numOfColumn, instrumentSlotSize, slotInstrumentPosOffset, minSlotScale, slotDepthRate, waitingDuration,
                touchDuration, offsetTouch, touchingTutMaskSize, touchingTutOffset)
};

}  // namespace Harlune::Whiskspin
