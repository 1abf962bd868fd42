#include "modes/pawkeys/songs/playable_chart.h"

#include "core/prelude.h"
#include "engine/storage/record_json.h"

namespace Harlune::Pawkeys {

std::optional<SongMusicDataModel> ReadPlayableChart(std::string_view text) {
  std::optional<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
  // Speeds are found by dividing by it, so it must not be next to nothing either.
  const bool hasTempo = chart && chart->DurationNote > 1e-6f;
  return hasTempo && !chart->eventList.empty() ? chart : std::nullopt;
}

}  // namespace Harlune::Pawkeys
