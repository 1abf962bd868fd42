/*
 * Picks the lane of the next tile from its gap to the one before. Close tiles repeat a lane for a
 * random run, and m_straightNoteCount holds what is left of it; otherwise the lane changes, to a
 * neighbour when the gap is small.
 */
#include "modes/yumble/board/lane_picker.h"

#include "engine/base/random.h"

namespace Harlune::Yumble {

using engine::Random::Int;

int LanePicker::Next(float gap) {
  // A count of 3 gives two repeats; at 1 the run is over, and a new length is drawn with the next
  // lane.
  if (gap < MIN_DISTANCE_STRAIGHT_AWAY_TILE && m_straightNoteCount > 1) {
    --m_straightNoteCount;
    return m_lastIndexNote;
  }
  if (m_straightNoteCount == 1) m_straightNoteCount = Int(MIN_STRAIGHT_NOTE_AMOUNT, MAX_STRAIGHT_NOTE_AMOUNT);
  m_lastIndexNote = gap < MIN_DISTANCE_SPAWN_CLOSE_TILE ? Neighbour() : AnyOther();
  return m_lastIndexNote;
}

int LanePicker::Neighbour() const {
  const int left = m_lastIndexNote - 1, right = m_lastIndexNote + 1;
  // At an edge the step turns inwards, so the lane stays in range.
  if (Int(0, 2) == 1) return left < 0 ? right : left;
  return right >= kLanes ? left : right;
}

int LanePicker::AnyOther() const {
  // Draws again until the lane differs, which needs at least two lanes to end.
  int lane = m_lastIndexNote;
  while (lane == m_lastIndexNote) lane = Int(0, kLanes);
  return lane;
}

}  // namespace Harlune::Yumble
