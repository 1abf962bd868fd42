#pragma once

#include "modes/pawkeys/board/note_simple.h"

namespace Harlune::Velmora {

class ThemesInGameController;

// The tile that waits on the board and sets it moving.
class NoteStart : public NoteSimple {
 public:
  using NoteSimple::NoteSimple;

  void SetupGameController(VelmoraGamePlay& gameController);
  void OnPress(const TouchCover* touch, std::optional<Vec3> touchPos) override;
  void ChangeThemes(const ThemesInGameDataModel& themes) override;
  void ChangeEndlessNote();

 private:
  ThemesInGameController* m_themesController = nullptr;
  const ThemesInGameDataModel* m_currentTheme = nullptr;
};

}  // namespace Harlune::Velmora
