#pragma once

namespace Harlune::Yumble {

// Chooses each group's lane so that the cat can always get there: the closer two groups, the shorter the way.
class LanePicker {
 public:
  static constexpr int kLanes = 3;
  static constexpr float MIN_DISTANCE_STRAIGHT_AWAY_TILE = 2;
  static constexpr float MIN_DISTANCE_SPAWN_CLOSE_TILE = 5.5f;
  static constexpr int MIN_STRAIGHT_NOTE_AMOUNT = 2;
  static constexpr int MAX_STRAIGHT_NOTE_AMOUNT = 4;  // exclusive

  // `gap` is the board distance from the top of the last group.
  int Next(float gap);

 private:
  int Neighbour() const;
  int AnyOther() const;

  int m_lastIndexNote = -1;
  int m_straightNoteCount = 1;  // one more than the close groups that may still follow in the same lane
};

}  // namespace Harlune::Yumble
