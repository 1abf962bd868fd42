/*
 * Turns each .abc score under a folder into one job that writes a chart as JSON and a mastered
 * audio clip. Both come from the first tune of the file and from a single Score, so chart times
 * and sound agree. The chart takes the notes of channel 1, joins chords, drops onsets that crowd
 * each other, and only then turns tiles back into seconds.
 */
#include "songs.h"

#include <cmath>

#include "synth.h"

namespace bake {
namespace {

constexpr double kSlack = 0.05;  // of a tile
constexpr double kLongFrom = 2, kLongest = 6;

// A note or a chord of the melody, in tiles.
struct Onset {
  double start, end;
  bool isChord;
};

std::vector<Onset> Melody(const Score& score, double tile) {
  std::vector<Onset> onsets;
  // Needs the notes in order of start: one that began before the last onset would also count as
  // part of its chord.
  for (const Score::Note& note : score.NotesOf(1)) {
    // The notes of a chord are spread a little.
    if (!onsets.empty() && note.start - onsets.back().start * tile < 0.06 * score.beat) {
      // The chord keeps the start and end of the note that opened it.
      onsets.back().isChord = true;
    } else {
      onsets.push_back({note.start / tile, note.end / tile, false});
    }
  }
  return onsets;
}

// At most one onset to a tile; of two that compete, the one on the beat.
std::vector<Onset> Thinned(const std::vector<Onset>& melody) {
  std::vector<Onset> kept;
  for (std::size_t i = 0; i < melody.size(); ++i) {
    const double start = melody[i].start;
    const bool isOffBeat = std::abs(start - std::round(start)) > kSlack;
    const bool crowdsNext = i + 1 < melody.size() && melody[i + 1].start - start < 1 - kSlack;
    const bool hasRoom = kept.empty() || start - kept.back().start > 1 - kSlack;
    // With onsets at 0, 0.5 and 1, the one at 0.5 goes. An onset on the beat goes too if the last
    // kept one is less than 0.95 tiles back.
    if (hasRoom && !(isOffBeat && crowdsNext)) kept.push_back(melody[i]);
  }
  return kept;
}

Json Chart(const Tune& tune, const Score& score) {
  // The directive is a fraction of a whole note: 0.25 * 4 * 0.5 s gives tiles of half a second.
  const double tile = tune.Number("tile", 0.25) * 4 * score.beat;
  const auto seconds = [tile](double tiles) { return std::round(tiles * tile * 1e5) / 1e5; };
  Json events = Json::array();
  for (const Onset& onset : Thinned(Melody(score, tile))) {
    // Rounds down to half tiles, with the slack added first: 1.96 tiles become 2 and make a long
    // tile, while 1.9 become 1.5 and end up with length 1.
    const double held = std::floor((onset.end - onset.start + kSlack) * 2) / 2;
    // A duet is always short, so that one pointer can take both tiles.
    const double length = onset.isChord || held < kLongFrom ? 1 : std::min(held, kLongest);
    events.push_back({{"StartTime", seconds(onset.start)},
                      {"EndTime", seconds(onset.start + length)},
                      {"IsDuet", onset.isChord},
                      {"IsBig", false},
                      {"NoteCount", 1}});
  }
  if (events.empty()) throw std::runtime_error("the first voice has no notes");
  return {{"SongName", tune.title}, {"DurationNote", tile}, {"TilePerSecond", 1 / tile}, {"eventList", events}};
}

}  // namespace

void PlanSongs(const fs::path& folder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".abc", [&](const fs::path& file) {
    const std::string path = file.lexically_relative(folder).replace_extension();
    const Tune tune = ReadTunes(file).front();
    jobs.push_back({file, path, tune.text, [=](const fs::path& resources) {
                      const Score score(tune);
                      WriteFile(resources / (path + ".json"), Chart(tune, score).dump());
                      Outputs outputs{{path + ".json", Json::object()}};
                      Sound song = Perform(tune, score);
                      // The trim measures against the peak, so it runs before the limiter changes
                      // how far the tail lies below it.
                      song.TrimSilentEnd();
                      song.Master();
                      WriteClip(song, resources, path + "_clip", outputs);
                      return outputs;
                    }});
  });
}

}  // namespace bake
