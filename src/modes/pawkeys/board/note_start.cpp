/*
 * Starts the run when the waiting tile is pressed. It replaces the normal press entirely, so this
 * tile is neither counted nor scored. SetupGameController has to come before a press, and
 * ChangeThemes before ChangeEndlessNote, because both pointers start out null.
 */
#include "modes/pawkeys/board/note_start.h"

#include "analytics/tracking_manager.h"
#include "core/game_manager.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/ui_loading_screen.h"

namespace Harlune::Velmora {

void NoteStart::SetupGameController(VelmoraGamePlay& gameController) {
  m_gameController = &gameController;
  m_themesController = &gameController.Themes();
}

void NoteStart::OnPress(const TouchCover* /*touch*/, std::optional<Vec3> /*touchPos*/) {
  // Ignored presses leave the tile in place, so it can be pressed again.
  if (UILoadingScreen::Instance().IsLoading() || UIPopUpManager::Instance().IsAnyPopupActive()) return;
  m_gameController->StartGame(VelmoraGamePlay::kAtNextTile);
  isClickable = false;
  SetActive(false);
  TrackingManager::Instance().LogLevelStart(GameMode::Pawkeys, GameManager::Instance().CurrentSong->Name);
}

void NoteStart::ChangeThemes(const ThemesInGameDataModel& themes) {
  m_currentTheme = &themes;
  noteNormal.sprite = themes.NoteStart;
}

void NoteStart::ChangeEndlessNote() { noteNormal.sprite = m_currentTheme->NoteEndless; }

}  // namespace Harlune::Velmora
