// The fingers: presses, holds, wrong taps and grades.

#include "core/events/event_dispatcher.h"
#include "engine/render/camera.h"
#include "modes/pawkeys/board/note_multi.h"
#include "modes/pawkeys/board/note_start.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Velmora {
namespace {
bool IsNamed(const Object& object, std::string_view part) { return object.name.find(part) != std::string::npos; }
}  // namespace

void VelmoraGamePlay::OnProcessInputControl() {
  const std::vector<Touch> touches = Input::BoardTouches();
  for (const Touch& touch : touches) {
    // try_emplace keeps the record a finger already has. A new finger gets one, which lasts until
    // ResetTouch erases it.
    TouchCover& record = dicTouchCover.try_emplace(touch.fingerId, touch.fingerId).first->second;
    record.position = Vec3(touch.position, 0);
    record.phase = touch.phase;
    ProcessControlTouch(record);
  }
  if (touches.empty()) dicTouchCover.try_emplace(0, 0);  // the finger of the automatic press
}

// Takes a copy, because ResetTouch erases the finger's record from dicTouchCover while the touch
// is still in use.
void VelmoraGamePlay::ProcessControlTouch(TouchCover touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      return OnTouchBegan(touch);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return OnHoldTouch(touch);
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      return ResetTouch(touch);
  }
}

void VelmoraGamePlay::OnTouchBegan(const TouchCover& touch) {
  const Vec2 point = Camera::Main().ScreenToWorld(touch.position);
  // At a speed of 22.5 this is (22.5 - 10) / 25 = 0.5, so the tap reaches 2.4 units down. At 10 or
  // less it is 0, and the small sideways step still gives the line some length.
  const float haste = Clamp01((SpeedGameController::CurrentRunSpeed - startSpeedToOverlap) /
                              (maxSpeedOverlapRect - startSpeedToOverlap));
  const Vec2 reach = point + Vec2(0.001f, -maxRectTouch * haste);
  if (const Collider* hit = Physics::Linecast(point, reach, LayersMask::TileNote)) {
    return OnTouchObject(touch, hit->GetObject(), point);
  }
  if (CurrentGameStage == GameStage::Playing && CheckGameOver(touch)) StartRoutine(EndGameByPressWrong({point, 0}));
  // Comes after the wrong-tap test, so a tap beside the tiles that resumes the run is not judged
  // as a mistake.
  if (CurrentGameStage == GameStage::Continue) StartGame(kAtNextTile);
}

void VelmoraGamePlay::OnTouchObject(const TouchCover& touch, Object& object, Vec2 point) {
  NoteSimple& note = *object.Get<NoteSimple>();
  const bool isTile = IsNamed(object, NOTE_NORMAL) || IsNamed(object, NOTE_LONG);
  // The played half of a duet may be touched again, which must not restart its hold.
  const bool isPlayable = isTile && note.IsClickable() && CanTouchNote(note);
  // Resuming first makes the stage Playing, so the same tap also plays the tile it hit, and the
  // song starts from that tile's time.
  if (CurrentGameStage == GameStage::Continue) StartGame(isPlayable ? note.Data().startTime : kAtNextTile);
  if (CurrentGameStage != GameStage::Playing) {
    if (IsNamed(object, START)) note.OnPress(&touch, std::nullopt);
  } else if (isPlayable) {
    note.OnPress(&touch, Vec3(point, 0));
    if (IsNamed(object, NOTE_LONG)) object.Get<NoteMulti>()->OnShowUIWhenPress({point, 0});
  }
}

// Tiles must be played in order. With the next one at index 3, a tap on index 4 passes only if
// tile 3 belongs to a duet, whose halves may be played in either order.
bool VelmoraGamePlay::CanTouchNote(const NoteSimple& note) const {
  const auto next = std::ranges::find_if(m_listNoteActive, &NoteSimple::IsClickable);
  const auto touched = std::ranges::find(m_listNoteActive, &note);
  if (next == m_listNoteActive.end() || touched == m_listNoteActive.end()) return false;
  return std::abs(touched - next) <= ((*next)->Data().IsDual() ? 1 : 0);
}

// Compares heights alone, since the column is known to be empty there. It also stores the tile of
// that row, which EndGameByPressWrong copies to show the mistake.
bool VelmoraGamePlay::CheckGameOver(const TouchCover& touch) {
  const float y = Camera::Main().ScreenToWorld(touch.position).y;
  NoteSimple* next = FirstClickable();
  const bool isInItsRow = next && y >= next->GetBottomPosition() && y <= next->GetTopPosition();
  m_notePressWrong = isInItsRow ? next : nullptr;
  return isInItsRow;
}

void VelmoraGamePlay::OnHoldTouch(TouchCover touch) {
  const auto held = dicTouch.find(touch.fingerId);
  if (held == dicTouch.end()) return;
  // Taken before ResetTouch, which removes the map entry and leaves `held` invalid.
  NoteMulti& note = *held->second;
  if (note.IsMoveCompleted()) ResetTouch(touch);
  note.OnKeepTouch();
  // Input runs before MoveNote, so the hold grows by the scroll of the frame before.
  note.IncreaseActiveHeight(cacheDeltaMove.y);
}

void VelmoraGamePlay::ResetTouch(TouchCover touch) {
  // extract removes the entry as it reads it, so a second reset of the same finger does not end
  // the hold twice.
  if (const auto held = dicTouch.extract(touch.fingerId)) held.mapped()->OnKeepTouchEnd();
  dicTouchCover.erase(touch.fingerId);
}

void VelmoraGamePlay::IncreaseScore(float posY) {
  const float bestFrom = BestBandBottom();
  int grade = 2;
  if (posY >= bestFrom && posY <= bestFrom + DEFAULT_SIZE_TILE_Y) grade = 3;
  if (posY > bestFrom + 1.5f * DEFAULT_SIZE_TILE_Y) grade = 1;
  PostEvent(*this, PawkeysEventID::PT_OnIncreaseScore, grade);
}

void VelmoraGamePlay::IncreaseScore(int score) {
  if (score >= 0) PostEvent(*this, PawkeysEventID::PT_OnIncreaseScore);
}

}  // namespace Harlune::Velmora
