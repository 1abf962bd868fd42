#pragma once

#include "modes/pawkeys/themes/themes_in_game_controller.h"

namespace Harlune::Pawkeys {

// The backgrounds and effects that the themes' assets name.
void RegisterThemeTemplates();
void BuildMusicNotesEffect(Object& effect);
// The picker and its button, on a canvas of their own. Backgrounds go under `background`.
Velmora::ThemesInGameController& BuildThemePicker(Object& root, Object& background);

}  // namespace Harlune::Pawkeys
