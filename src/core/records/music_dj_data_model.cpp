/*
 * Builds the resource paths of a mix and decides whether its whole opening group must be touched
 * first.
 */
#include "core/records/music_dj_data_model.h"

#include <algorithm>

#include "core/util/strings.h"

namespace Harlune::Whiskspin {

// Phase 2 and Index 5 turn "{Phase}_{Index}" into "2_5".
std::string MusicDJDataModel::ResourcePath(const std::string& pattern) const {
  const std::string path = ReplaceAll(pattern, DJ_Constant::PHASE_REPLACEMENT, std::to_string(Phase));
  return ReplaceAll(path, DJ_Constant::INDEX_REPLACEMENT, std::to_string(Index));
}

bool MusicData::IsForceTouchAllInstruments() const {
  if (timelines.empty()) return true;
  const TimelineInfo& opening = timelines.front();
  // An opening group without instruments also gives true, and its front() is then not evaluated.
  return std::ranges::all_of(opening.instruments, [&](const InstrumentMixed& instrument) {
    return opening.timeline + instrument.timeOffset == opening.timeline + opening.instruments.front().timeOffset;
  });
}

}  // namespace Harlune::Whiskspin
