/*
 * Makes the cats follow the notes of their columns. A tap starts a cat's action and a timer that
 * returns it to idle, while a hold lasts until its exit event. All of them go through SetPlaying,
 * and the column is the index of the seat.
 */
#include "modes/pawkeys/themes/theme_cat_control.h"

#include "core/events/event_dispatcher.h"
#include "engine/base/random.h"

namespace Harlune::Velmora::MainGame {

void ThemeCatControl::OnEnable() {
  m_animationCat.SetActive(true);
  RegisterListener(*this, PawkeysEventID::PT_IngamePressNote, &ThemeCatControl::OnPressNote);
  RegisterListener(*this, PawkeysEventID::PT_HoldNote, &ThemeCatControl::OnHoldNote);
  RegisterListener(*this, PawkeysEventID::PT_ExitNoteHold, &ThemeCatControl::OnExitNoteHold);
  // Drawn from a copy, so the full set is there again at the next enabling.
  std::vector<RigRef> unused = m_allCatAnimAssets;
  for (const Seat& seat : m_seats) {
    seat.cat.SetRig(Random::Take(unused));
    // Random starting points keep the cats from idling in step.
    seat.cat.Play(seat.idle, true, Random::Cosmetic(0, seat.cat.Duration(seat.idle)));
  }
}

void ThemeCatControl::OnDisable() {
  RemoveListener(*this, PawkeysEventID::PT_IngamePressNote, &ThemeCatControl::OnPressNote);
  RemoveListener(*this, PawkeysEventID::PT_HoldNote, &ThemeCatControl::OnHoldNote);
  RemoveListener(*this, PawkeysEventID::PT_ExitNoteHold, &ThemeCatControl::OnExitNoteHold);
}

void ThemeCatControl::OnPressNote(int column) {
  SetPlaying(column, true);
  // SetPlaying has just stopped the previous timer, so its handle can be replaced.
  m_seats.at(column).rest = StartRoutine(RestLater(column));
}

Routine ThemeCatControl::RestLater(int column) {
  co_await Seconds(0.35f);
  SetPlaying(column, false);
}

void ThemeCatControl::SetPlaying(int column, bool playing) {
  const Seat& seat = m_seats.at(column);
  if (playing) seat.rest.Stop();  // an earlier tap must not cut this note short
  const std::string& animation = playing ? seat.action : seat.idle;
  // An animation that is already running is left alone, so quick taps don't restart it.
  if (seat.cat.Animation() != animation) seat.cat.Play(animation, true);
  seat.vfx.SetActive(playing);
}

}  // namespace Harlune::Velmora::MainGame
