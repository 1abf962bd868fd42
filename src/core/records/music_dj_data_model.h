#pragma once

#include <vector>

#include "core/records/item_price.h"

namespace Harlune::Whiskspin {

namespace DJ_Constant {
inline constexpr int TOUCHING_TUT_TIMES = 3;
inline constexpr char PHASE_REPLACEMENT[] = "{Phase}";
inline constexpr char INDEX_REPLACEMENT[] = "{Index}";
}  // namespace DJ_Constant

// An entry of the list of mixes. The list is kept until the app ends, so plain pointers into it stay valid.
struct MusicDJDataModel {
  // Fills in the phase and index tokens of a resource path.
  std::string ResourcePath(const std::string& pattern) const;

  int ID = 0;
  std::string MusicName;  // also the key of its stored result
  int Phase = 0;
  int Index = 0;  // within its phase
  ItemPrice Price;

  RECORD_FIELDS(ID, MusicName, Phase, Index, Price)
};

using MusicDJList = std::vector<const MusicDJDataModel*>;

struct InstrumentMixed {
  std::string name;
  float timeOffset = 0;  // seconds from its group's time

  RECORD_FIELDS(name, timeOffset)
};

struct TimelineInfo {
  float timeline = 0;  // seconds into the mix
  std::vector<InstrumentMixed> instruments;

  RECORD_FIELDS(timeline, instruments)
};

// When the instruments of a mix join.
struct MusicData {
  // The opening group joins all at once, so the music waits until each of them has been touched.
  bool IsForceTouchAllInstruments() const;

  float unitLoop = 0;                   // seconds of one dance cycle
  std::vector<TimelineInfo> timelines;  // the opening group first, the others in any order
  float offsetTimelineEnd = 0;          // the run ends this many seconds before the clip

  RECORD_FIELDS(unitLoop, timelines, offsetTimelineEnd)
};

struct MusicDJResult {
  std::string musicName;
  int highStar = 0;

  RECORD_FIELDS(musicName, highStar)
};

}  // namespace Harlune::Whiskspin
