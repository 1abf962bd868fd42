#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "modes/pawkeys/board/level_data_model.h"

namespace Harlune::Velmora {

class VelmoraGamePlay;

// Turns the chart that the song player has loaded into the tiles of a run.
class LevelLoader : public Component {
 public:
  explicit LevelLoader(VelmoraGamePlay& gameController) : m_gameController(gameController) {}

  // Posts nothing for a chart that cannot be played, which the scene's content check keeps out.
  void LoadLevel(LevelDataModel level);

  LevelDataModel LevelData;

 private:
  static std::vector<TileData> ParseSongToTile(const SongRef& songData);

  VelmoraGamePlay& m_gameController;
};

}  // namespace Harlune::Velmora
