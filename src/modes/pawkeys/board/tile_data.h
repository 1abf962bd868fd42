#pragma once

#include <vector>

namespace Harlune {

struct NoteData {
  NoteData() = default;
  NoteData(float timeAppear, int nodeId, float duration, int indexId, float volume)
      : timeAppear(timeAppear), nodeID(nodeId), duration(duration), volume(volume), indexId(indexId) {}
  auto operator<=>(const NoteData&) const = default;

  float timeAppear = 0;
  int nodeID = 0;
  float duration = 0;
  int durationInTick = 0;
  int tickAppear = 0;
  float volume = 0;
  int duetNode = 0;
  int indexId = 0;
  bool isEndLine = false;
};

enum class TileType { Empty, Normal, Tapped, Bonus, Heart, Error, LongNoteHead, LongNote, LongNoteTapped, Dual, Big };

namespace Velmora {

// One tile of a run. Times are seconds of the chart.
struct TileData {
  bool IsDual() const { return subType == TileType::Dual; }
  bool operator==(const TileData&) const = default;

  std::vector<NoteData> notes;
  TileType type = TileType::Empty;
  TileType subType = TileType::Normal;  // Dual for both tiles of a duet
  float soundDelay = 0;
  float startTime = 0;
  float duration = 0;
  int score = 0;  // set when it is spawned
  int duetNode = 0;
};

}  // namespace Velmora
}  // namespace Harlune
