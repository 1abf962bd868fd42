#pragma once

#include "core/prelude.h"
#include "core/records/music_dj_data_model.h"

// What the buttons of the HUD, the result and the rows have in common. Each plays the button sound first.
namespace Harlune::Whiskspin {

void OpenListOfMixes();
void ChooseMix(const MusicDJDataModel& musicDJ);
// Unlocks and plays the mix once a video has been watched.
void ChooseMixByVideo(const Owner& caller, const MusicDJDataModel& musicDJ);

}  // namespace Harlune::Whiskspin
