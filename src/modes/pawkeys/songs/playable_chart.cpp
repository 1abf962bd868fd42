#include "modes/pawkeys/songs/playable_chart.h"

#include "core/prelude.h"
#include "engine/storage/record_json.h"

namespace Harlune::Pawkeys {
namespace {

// Seconds. Beyond these a board overflows, or moves so slowly that its run, which has no way out, never ends.
constexpr float kShortestTile = 0.001f, kLongestTile = 5;
constexpr float kLongestSong = 15 * 60;

bool IsWithinSong(const EventNoteData& event) {
  return std::abs(event.StartTime) <= kLongestSong && std::abs(event.EndTime) <= kLongestSong;
}

}  // namespace

std::optional<SongMusicDataModel> ReadPlayableChart(std::string_view text) {
  std::optional<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
  const bool hasTempo = chart && chart->DurationNote >= kShortestTile && chart->DurationNote <= kLongestTile;
  const bool hasNotes = chart && !chart->eventList.empty() && std::ranges::all_of(chart->eventList, IsWithinSong);
  return hasTempo && hasNotes ? chart : std::nullopt;
}

}  // namespace Harlune::Pawkeys
