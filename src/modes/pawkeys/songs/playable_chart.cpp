#include "modes/pawkeys/songs/playable_chart.h"

#include "engine/storage/record_json.h"
#include "shell/hl_scene_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Pawkeys {

std::optional<SongMusicDataModel> ReadPlayableChart(std::string_view text) {
  std::optional<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
  // Speeds are found by dividing by it, so it must not be next to nothing either.
  const bool hasTempo = chart && chart->DurationNote > 1e-6f;
  return hasTempo && !chart->eventList.empty() ? chart : std::nullopt;
}

void ShowUnplayableSongNotice() {
  UIPopUpManager::Instance().CreateNotificationPopUp("Oops!", "This song can't be played. Let's go back home.",
                                                     [] { HLSceneManager::Instance().LoadScene(SceneID::MenuHome); });
}

}  // namespace Harlune::Pawkeys
