/*
 * Fits a phase's stage and instrument tiles to the camera, and sets its speakers going.
 */
#include "modes/whiskspin/stage/music_theme_controller.h"

#include "modes/purrloop/stage/performers.h"
#include "modes/whiskspin/dj_game_config.h"

namespace Harlune::Whiskspin {

MusicThemeController::MusicThemeController(View view)
    : m_stageTrans(view.stageTrans),
      m_instrumentSlotBG(view.instrumentSlotBG),
      m_catContent(view.catContent),
      m_instrumentContent(view.instrumentContent),
      m_speakerAnims(std::move(view.speakerAnims)) {}

void MusicThemeController::ScaleContentsFitWithScreen(const Camera& mainCam) {
  // The stage is fitted before the tiles, because FitTiles takes the slot background and cat
  // content that FitStage has just been given. The float literal matters: 1 / 3 in integers would
  // be 0.
  Purrloop::FitStage(mainCam, m_stageTrans, m_instrumentSlotBG, m_catContent, 1.0f / 3);
  Purrloop::FitTiles(m_instrumentSlotBG, m_catContent, m_instrumentContent,
                     DJ_GameConfig::Instance()->slotInstrumentPosOffset);
}

void MusicThemeController::PlaySpeakerAnims() {
  for (Skeleton* speaker : m_speakerAnims) Purrloop::RunSpeaker(*speaker, true);
}

}  // namespace Harlune::Whiskspin
